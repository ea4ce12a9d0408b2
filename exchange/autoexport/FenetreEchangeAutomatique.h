#pragma once
// What the settings windows of the automatic exchanges over the catalogue
// share (the course export here, the teacher import in exchange/autoimport):
// the path line with its browse button, the format-file box, the choice of a
// format file to save (replacing another file asked first) or to load, the
// registry value that names the last format file, and the handlers kept
// quiet while the window sets its own controls.

#include <functional>
#include <optional>
#include <string>

#include <QString>

#include "exchange/windows/DeclenchementEchange.h"

class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace vt {

// The path, named for the tests, and the "..." button ("ParcourirChemin")
// that runs `parcourir`; the path is typed as well where `saisie` says so,
// read-only otherwise.
QHBoxLayout* LigneCheminEchange(QWidget* parent, QLineEdit*& chemin, const char* nom,
                                const std::function<void()>& parcourir, bool saisie = false);

// The format-file box: the caption (named when `nomLibelle` is given), the
// name of the format file and its load and save buttons ("BtnLoadFormat",
// "BtnSaveFormat").
struct TBoiteFormatsEchange {
  QGroupBox* Groupe = nullptr;
  QLabel* NomFormat = nullptr;
  QPushButton* Charger = nullptr;
  QPushButton* Enregistrer = nullptr;
};
TBoiteFormatsEchange BoiteFormatsEchange(QWidget* parent, const char* nomGroupe, const QString& libelle,
                                         const char* nomLibelle, const char* nomFormat);

// The format file's name as the box shows it: without folder or extension.
QString NomFormatEchange(const std::string& chemin);

// The window's dialog of format files: to save or to load, from `initial`;
// false on cancel.
using TChoixFormatEchange = std::function<bool(bool enregistrer, const std::string& initial, std::string& choisi)>;
// The file to save the format under; nothing when the planner cancelled, or
// refused to replace another file that exists (`confirmer` asks; the file the
// format came from is replaced without asking).
std::optional<std::string> FormatAEnregistrer(const TChoixFormatEchange& choisir,
                                              const std::function<bool(const std::string&)>& confirmer,
                                              const std::string& actuel);
// The file to load a format from; nothing on cancel.
std::optional<std::string> FormatACharger(const TChoixFormatEchange& choisir, const std::string& actuel);

// The format written through `sauver` under the file the planner chooses
// (as `FormatAEnregistrer`), its name then shown in `nom`; false when it was
// not: cancelled, or not written, which `signaler` says while `nom` keeps
// the former name.
bool EnregistrerFormatEchange(const TChoixFormatEchange& choisir,
                              const std::function<bool(const std::string&)>& confirmer, const std::string& actuel,
                              const std::function<bool(const std::string& chemin)>& sauver,
                              const std::function<void(const std::string& message)>& signaler, QLabel& nom);
// The format read through `charger` from the file the planner chooses, its
// name then shown in `nom`; false when none was: cancelled, or no format,
// which `signaler` says while the columns stay.
bool ChargerFormatEchange(const TChoixFormatEchange& choisir, const std::string& actuel,
                          const std::function<bool(const std::string& chemin)>& charger,
                          const std::function<void(const std::string& message)>& signaler, QLabel& nom);

// Before a validated window closes, a format changed and not saved is
// offered to be kept (`question`, asked by `confirmer`): false when the
// planner wanted it saved and `enregistrer` did not, so that the window
// stays with it and nothing is lost.
bool FormatGardeAvantFermeture(bool modifie, const std::function<bool(const std::string&)>& confirmer,
                               const std::string& question, const std::function<bool()>& enregistrer);

// The yes-or-no question of a window, "Non" the default.
bool ConfirmerEchange(const std::string& question, const std::string& titre);

// The registry value under "Session" that names the last format file, read
// and written through the driver's ports.
void DonnerRegistreFormat(std::function<std::string()>& lire, std::function<void(const std::string&)>& ecrire,
                          const char* valeur);

// `f` run with `enMiseAJour` set, so that the handlers of the controls it
// changes do not answer.
void SansReactionEchange(bool& enMiseAJour, const std::function<void()>& f);

}  // namespace vt
