#pragma once
// Builders of the tools and their problems, by family: rubbing, placing and
// one-shot tools (toothbrush, sander, drill, probe, tube, polishing tool,
// freshener, curing lamp, whitening lamp, candy tool, air tool, gel); and the
// tools with sequences of their own: extraction and tray (syringe, forceps,
// new tooth, tweezers), cut and cotton, scanner and spray, braces.

void RegisterRubbingMembers();
void RegisterExtractionMembers();
void RegisterCutMembers();
void RegisterScanMembers();
void RegisterBracesMembers();

// The four families with sequences of their own.
inline void RegisterSequenceFamilies() {
  RegisterExtractionMembers();
  RegisterCutMembers();
  RegisterScanMembers();
  RegisterBracesMembers();
}
