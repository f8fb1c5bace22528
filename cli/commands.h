// What the command line does with the settings record: show it, change it as the main
// dialog's controls and OK would, store what Reset Defaults would.
#pragma once

#include "cli/command_line_edition.h"
#include "cli/parse.h"
#include "settings/mission_settings.h"

#include <string>
#include <vector>

namespace cli {

// Every setting as "name=value", one a line; lists separated by commas.
std::string ShowText(const CommandLineEdition& edition, const CMissionSettings& settings);
// The same as one JSON object: numbers as numbers, names as strings, lists as arrays, a
// group's members as one object under the group's name.
std::string ShowJson(const CommandLineEdition& edition, const CMissionSettings& settings);

// `settings` with the request's reset (editing::ResetDefaults) and changes, in that order; each
// change's value read without the spaces and tabs around it and checked, then what the
// dialog's rules say of the whole. False, with a line for each
// refusal, when the dialog could not have stored the result; `settings` is then not to be saved.
bool ApplyRequest(const CommandLineEdition& edition, const Request& request,
                  CMissionSettings& settings, std::vector<std::string>& refusals);

// Whether a setting the enhanced shiplist dialog keeps differs between the two.
bool EnhancedKeysDiffer(const CommandLineEdition& edition, const CMissionSettings& before,
                        const CMissionSettings& after);

} // namespace cli
