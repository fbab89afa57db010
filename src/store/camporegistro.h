#pragma once
// One field of a store record with its read accessor. Records are plain values: built whole
// by their constructors, read field by field, never changed field by field.
#define DADOS_CAMPO(Tipo, campo, Get)                                                      \
public:                                                                                    \
    Tipo Get() const { return campo; }                                                     \
private:                                                                                   \
    Tipo campo{};
