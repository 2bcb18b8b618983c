// The ways out of the program: in order, or through a fatal error.
#pragma once

// Releases sound, CD, the lobby connection, the renderer and the level's memory. May be called again.
void ReleaseAll();
// Destroys the window, releases the input devices and closes the lobby's pipes. Returns the exit code.
int ShutdownApp();

// From here on FatalError and the closing of the window release everything and end the process.
void InstallExitHandlers();

// Only the main thread can release the devices. On any other, FatalError passes its text on and throws this.
struct WorkerFailed {};

// The whole life of a thread that may meet a fatal error.
template <typename Work>
void RunWorker(Work&& work) {
    try {
        work();
    } catch (const WorkerFailed&) {
    }
}
