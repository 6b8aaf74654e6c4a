#pragma once
// Bullet's heap, pooled: blocks Bullet frees are kept by size class and handed out again, so a
// world in steady motion (broadphase pairs and their collision algorithms coming and going,
// solver arrays refilled) takes nothing from malloc. Installed for the process before the first
// world is made; blocks that Bullet took from malloc before that still go back to free. Left
// out under AddressSanitizer, so that it keeps watching every Bullet object we own.

namespace ak::bullet {

void UsePooledHeap();

}  // namespace ak::bullet
