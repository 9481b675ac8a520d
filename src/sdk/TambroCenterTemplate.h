#pragma once
// Builds the SDK centre's object from its resource template (JSON: the object's
// name and its components by class name, in the order they are added; the
// editor values of the centre and the ads facade come from the configuration).

#include <string>

class TambroCenter;

class TambroCenterTemplate {
 public:
  // The object at the origin, not yet initialised; nullptr (and a log line) when the template is missing,
  // broken, names a component that does not exist, or carries no centre.
  static TambroCenter* Instantiate(const std::string& path);
};
