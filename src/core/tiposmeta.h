#pragma once
// Registers the fixed-width integer names that signal signatures use, so queued connections
// and QSignalSpy can carry them; safe to call more than once.
void registrarTiposMeta();
