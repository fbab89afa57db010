#pragma once
// A circular area as the store keeps it.
class dadosAreaCircular
{
};
