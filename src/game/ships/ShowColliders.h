#pragma once

// The collider debug view: edge tiles and colliders marked instead of the hull outline.
// A developer switch; nothing in the game turns it on.
extern bool showColliders;
