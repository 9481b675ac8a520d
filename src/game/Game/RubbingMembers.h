#pragma once
// Builders of the rubbing, placing and one-shot tools (toothbrush, sander,
// drill, probe, tube, polishing tool, freshener, curing lamp, whitening lamp,
// candy tool, air tool, gel) and of their problems.

void RegisterRubbingMembers();
