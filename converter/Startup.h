#pragma once
// Start-up registration. Static libraries drop self-registering objects, and
// registering on first use puts a lookup on hot paths, so every process-wide
// registry is filled by one explicit call: RegisterAll, made once by the
// program's main and by the test mains before anything runs.
//
// It enters the reset of every layer's process-wide task state (so that the
// task scope of RunTask puts it all back) and the part creators that the
// model subsystems give the package layer's factories.
namespace NSConverter
{
    void RegisterAll();
}
