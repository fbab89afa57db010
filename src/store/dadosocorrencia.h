#pragma once
// An occurrence (alarm or event) of a vehicle as the store keeps it.
class dadosOcorrencia
{
};
