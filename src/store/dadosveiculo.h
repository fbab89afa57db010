#pragma once
// A vehicle of the fleet as the store keeps it.
class dadosVeiculo
{
};
