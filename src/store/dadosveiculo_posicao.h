#pragma once
// A vehicle's last position as the store keeps it.
class dadosVeiculo_posicao
{
};
