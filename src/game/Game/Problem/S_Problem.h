#pragma once
// The problems of a scenario, by problem id: each step-problem is the set of
// instances that one tool solves.

#include <vector>

class C_Problem;

struct S_Problem {
  std::vector<C_Problem*> c_problem;
};

struct S_ProblemGroup {
  std::vector<S_Problem> s_problem;  // by problem id
};
