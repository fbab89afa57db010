#pragma once
// A rectangle (AVD) area as the store keeps it.
class dadosAreaAvd
{
};
