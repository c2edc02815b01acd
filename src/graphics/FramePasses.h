#pragma once

// The render passes around the systems' Draw calls in one frame.

// Binds the world target and clears it to opaque black.
void BeginWorldPass();
// Draws the world image over the window through the post-processing program.
void CompositeWorldPass();
// Renders the UI library's frame into the UI target and composites it on top.
void RenderUiPass();
