#pragma once
// Builders of the tools with sequences of their own and their problems, by
// family: extraction and tray (syringe, forceps, new tooth, tweezers), cut
// and cotton, scanner and spray, braces.

void RegisterExtractionMembers();
void RegisterCutMembers();
void RegisterScanMembers();
void RegisterBracesMembers();

// All four families.
inline void RegisterSequenceFamilies() {
  RegisterExtractionMembers();
  RegisterCutMembers();
  RegisterScanMembers();
  RegisterBracesMembers();
}
