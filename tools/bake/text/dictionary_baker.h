// Merges content/text/**/*.tsv (key, English, Simplified Chinese, Traditional Chinese) into one dictionary for each
// language. The texts of text/builtin*.tsv, which start-up needs before that is loaded, make the built-in dictionary.
#pragma once

#include "bake/driver/plan.h"

namespace qv::bake {

void PlanDictionaries(Plan& plan);

// Every key of the dictionaries, for the jobs that check what names a text.
std::set<std::string, std::less<>> DictionaryKeys(Job& job);

}  // namespace qv::bake
