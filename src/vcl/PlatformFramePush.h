#pragma once
// How painted frames reach the X server. Through shared memory, Qt waits for a round trip
// to the X server before it paints again an area that it sent in the frame before. A run
// repaints its counters at every frame, up to sixty times a second, and those waits cost
// it about a tenth of its speed on a desktop whose round trips are slow. Sent through the
// display connection instead, the few changed pixels of a frame go at once and nothing
// waits. A file of this platform's calls.

// Takes effect when the Qt platform starts, so it comes before; a choice already made in
// the environment stays. Platforms other than X ignore it.
void PushFramesThroughTheDisplayConnection();
