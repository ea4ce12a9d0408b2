#pragma once
// The folder chooser: a dialog over the folders, opened on `dossier`, with a
// title and the text of its validation button. True with the chosen folder
// in `dossier`; false (and `dossier` unchanged) when left.

#include <string>

namespace vt {

bool ChoisirRepertoire(std::string& dossier, const std::string& titre, const std::string& bouton);

}  // namespace vt
