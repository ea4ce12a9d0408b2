#pragma once
// The automatic exchanges that the file manager runs after a save (moment 1)
// or when the base is closed (moment 0), always in this order: the SQL
// script, the export to Verdane, the course export, the teacher import. Each
// slot is filled by the layer that owns the exchange; an empty slot is
// skipped. A slot's failure is never silent: it goes to the journal and to
// the planner through `SignalerEchecEchangeAutomatique`.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "domain/ParametresTaches.h"
#include "foundation/text/Textes.h"

namespace vt {

inline constexpr int32_t MomentEchangeFermeture = 0;
inline constexpr int32_t MomentEchangeEnregistrement = 1;

VT_TEXTE(EchangesAuto_RS_ErreurInattendue, "une erreur inattendue s'est produite.")
VT_TEXTE(EchangesAuto_RS_ReglagesRefuses_S, "Les réglages n'ont pas été enregistrés : %s")

struct TypeEchangesAutomatiques {
  std::function<void(int32_t moment)> ExportSQL;
  std::function<void(int32_t moment)> ExportVerdane;
  std::function<void(int32_t moment)> ExportCours;
  std::function<void(int32_t moment)> ImportProfesseurs;
  // Tells the planner of a failed run (the program shows it on its main
  // window until the planner has seen it); when empty, the journal alone
  // keeps it.
  std::function<void(const std::string& texte)> SignalerEchec;
};
TypeEchangesAutomatiques& EchangesAutomatiquesInstalles();

// The slot of an exchange that runs on the open base's task settings: `lancer`
// is given them and the trigger of the moment (closing or save); a base
// without task settings runs nothing.
using TLancementEchange = std::function<void(const TParametresParametresTaches& taches,
                                             TypeFrequenceImportExport frequence)>;
std::function<void(int32_t moment)> EchangeSurTachesDeLaBase(TLancementEchange lancer);
// The same for a job given its own settings, read there by `reglages`.
template <class Reglages, class Lancer>
std::function<void(int32_t moment)> EchangeSurTachesDeLaBase(
    const Reglages& (TParametresParametresTaches::*reglages)() const, Lancer lancer) {
  return EchangeSurTachesDeLaBase(
      [reglages, lancer](const TParametresParametresTaches& taches, TypeFrequenceImportExport frequence) {
        lancer((taches.*reglages)(), frequence);
      });
}

// The journal's category of the exchanges' failures.
inline constexpr const char* CategorieJournalEchanges = "Echanges";

// A failure of an exchange that ran with nobody waiting on it (after a save,
// at a close): "<exchange> : <reason>" goes to the program's journal and to
// the slot that tells the planner. Answers the text.
std::string SignalerEchecEchangeAutomatique(const std::string& echange, const std::string& raison);

// A settings change of an exchange window given to the settings service:
// refused, the planner is told at once with the service's reason (the base
// keeping the settings it had) and the answer is false.
bool EnregistrerReglagesEchange(const std::string& titre, const std::function<void()>& changer);

// The wait screen a whole-file preview of an exchange window runs under:
// opened with its text, then the progress (done, total), then closed. Each
// member may be empty; an unattended run leaves them so and shows none.
struct TAttenteEchange {
  std::function<void(const std::string& texte)> Ouvrir;
  std::function<void(int32_t fait, int32_t total)> Progresser;
  std::function<void()> Fermer;
};

// Runs every filled slot for that moment, in order.
void ExecuterEchangesAutomatiques(int32_t moment);

// The bare name of a stored file name (a base from elsewhere may hold any
// path) with `extension` appended when it lacks it, without regard to case;
// empty when nothing is left of it.
std::string NomFichierAutomatique(std::string_view nomStocke, std::string_view extension);
// The folder and the name with one "/" between them.
std::string CheminDansDossier(std::string_view dossier, std::string_view nom);

}  // namespace vt
