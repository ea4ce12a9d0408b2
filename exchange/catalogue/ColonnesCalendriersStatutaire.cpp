/*
 * Connects the columns of calendars and of the statutory base to the routines that read and write
 * their cells. Import routines put what they read into one shared line record per kind, so whoever
 * uses a line must do so before the next one is read into the same fields. Export routines exist
 * here for calendars only: they find the calendar and period through the running export walk and
 * give an empty text when there is none. The columns must already be in the kind when its routines
 * are declared, because a routine for an absent column is dropped.
 */
#include "exchange/catalogue/ColonnesCalendriersStatutaire.h"

#include <algorithm>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Jours.h"
#include "data/calendrier/SupCalendrier.h"
#include "data/commun/TableEntite.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "domain/parametres/ParametresStatutProfesseur.h"
#include "exchange/catalogue/CatalogueImportExport.h"
#include "exchange/importchecks/ControlesImport.h"
#include "exchange/importchecks/DomainesImport.h"
#include "foundation/calendar/Domaine.h"

namespace vt {

namespace {

using TLecture = std::function<void(TKvdFichierImportExport& lecteur, uint32_t colonne, const std::string& texte,
                                    bool& continuer)>;

// Adapts a short reading function to the full column signature, dropping the arguments that
// readings do not need. The reading is captured by copy, so it lives as long as the column's
// routine.
TFonctionColonne Import(TLecture lecture) {
  return [lecture](TKvdFichierImportExport& l, int32_t colonne, int32_t&, int32_t, int32_t, bool& continuer,
                   std::string& texte, bool&) { lecture(l, uint32_t(colonne), texte, continuer); };
}

// The routine keeps a reference to the field, not a copy: the field must outlive the catalogue,
// which the static line records below ensure.
TFonctionColonne Texte(std::string& valeur, int32_t maximum) {
  return Import([&valeur, maximum](TKvdFichierImportExport& l, uint32_t c, const std::string& t, bool& continuer) {
    LireTexteImport(l, c, maximum, valeur, t, continuer);
  });
}

// The maximum is a function called at each reading, so a limit that depends on the open base is
// not frozen when the catalogue is built.
TFonctionColonne Duree(int32_t& valeur, std::function<int32_t()> maximum) {
  return Import([&valeur, maximum](TKvdFichierImportExport& l, uint32_t c, const std::string& t, bool& continuer) {
    valeur = LireDureeImport(l, c, maximum(), t, continuer);
  });
}

std::function<int32_t()> Borne(int32_t maximum) {
  return [maximum] { return maximum; };
}

// A week of T1 times the weeks of a cycle of the teacher-status parameters.
int32_t MaxT1ParCycle() {
  const TParametresStatutProfesseur* p = ParametresStatutProfesseurDe(NetBaseApplication(0));
  // Three weeks when the base gives no parameters: the parameters' own default.
  const int32_t semaines = p ? std::max(1, p->CycleT1) : 3;
  // A cycle of 0 or less counts as one week, so the limit never falls below one weekly maximum.
  return MaxStatutaireHebdo * semaines;
}

// The calendar and period (from 1) the export walk stands on.
bool CalendrierExporte(TypeCalendrierXi& c, int32_t& periode) {
  TParcoursExport* p = TExportCatalogue::Parcours();
  if (!p || !p->EntreeCourante()) return false;
  periode = p->Etat.IndiceSousLigne - 1;
  return periode >= 0 && periode < NombreMaxPeriodes && TCalendrier::Lire(p->NumeroCourant(), c);
}

// The calendar is read again for each cell written, and the value function runs only once the
// period index has been checked, so it can index the arrays directly.
TFonctionColonne Export(std::function<std::string(const TypeCalendrierXi&, int32_t, std::string_view)> valeur) {
  return [valeur](TKvdFichierImportExport& l, int32_t, int32_t&, int32_t, int32_t, bool&, std::string& texte, bool&) {
    TypeCalendrierXi c{};
    int32_t periode = 0;
    texte = CalendrierExporte(c, periode) ? valeur(c, periode, l.Separateur()) : std::string();
  };
}

// An empty function leaves the column's present routine in place, which lets import-only columns
// omit the export.
void Router(TDonneeImportExport& donnee, int32_t champ, TFonctionColonne import, TFonctionColonne exporte = {}) {
  TChampImportExport* c = donnee.ChercherChampParIdentifiant(champ);
  if (!c) return;
  if (import) c->FonctionImport = std::move(import);
  if (exporte) c->FonctionExport = std::move(exporte);
}

}  // namespace

TLigneCalendrierImport& LigneCalendrierImport() {
  static TLigneCalendrierImport ligne;
  return ligne;
}

TLigneBAStatutaireImport& LigneBAStatutaireImport() {
  static TLigneBAStatutaireImport ligne;
  return ligne;
}

std::string TexteSemainesCalendrier(uint64_t semaines, std::string_view separateur) {
  std::string t = TMethodesDomaine::DomaineEnTexteCalendrier(TypeDomaineHebdomadaire::DepuisEntier64(semaines),
                                                             ParametresUtilisateur().AffichageSemaines(),
                                                             TTempsVT::PremiereDate());
  // The weeks must stay in one cell, so the file's separator may not appear in their text: with a
  // comma separator, "1,3" becomes "1;3".
  if (separateur == ",") std::replace(t.begin(), t.end(), ',', ';');
  if (separateur == ".") std::replace(t.begin(), t.end(), '.', '-');
  return t;
}

TypeDomaineHebdomadaire SemainesCalendrierDepuisTexte(std::string_view texte, std::string_view separateur) {
  return DomaineDepuisTexteImport(RegleSeparateurImport(separateur, texte));
}

std::vector<TEntreeListeExport> EntreesCalendriers() {
  std::vector<TEntreeListeExport> entrees;
  if (!XiCalendrier) return entrees;
  TPositionXi position(XiCalendrier);
  for (uint32_t rang = 1, n = XiNombre(XiCalendrier); rang <= n; ++rang) {
    TypeCalendrierXi c{};
    uint32_t numero = 0;
    if (!TCalendrier::LireRang(IndexCalendrierLibelle, rang, c, numero)) break;
    // Ends as the rank of the last named period, not as a count of names: names at indexes 0 and 2
    // alone give 3.
    int32_t periodes = 0;
    for (int32_t i = 0; i < NombreMaxPeriodes; ++i)
      if (!c.LibellesPeriodes[i].Texte().empty()) periodes = i + 1;
    // A period left unnamed between two named ones keeps its line: a file
    // read back gives each line the index of its place.
    if (periodes == 0) continue;
    TEntreeListeExport e{numero};
    e.periodes = periodes;
    entrees.push_back(e);
  }
  return entrees;
}

void DeclarerRoutinesCalendriers(TDonneeImportExport& donnee) {
  // The lambdas below capture this reference; they stay valid after the return because the record
  // is static.
  TLigneCalendrierImport& l = LigneCalendrierImport();
  Router(donnee, 2, Texte(l.Calendrier, 30),
         Export([](const TypeCalendrierXi& c, int32_t, std::string_view) { return c.Libelle.Texte(); }));
  Router(donnee, 3, Texte(l.Periode, 12), Export([](const TypeCalendrierXi& c, int32_t p, std::string_view) {
           return c.LibellesPeriodes[p].Texte();
         }));
  Router(donnee, 4,
         Import([&l](TKvdFichierImportExport& lecteur, uint32_t c, const std::string& t, bool& continuer) {
           LireDomaineTexteImport(lecteur, c, 255, l.Semaines, t, continuer);
         }),
         Export([](const TypeCalendrierXi& c, int32_t p, std::string_view separateur) {
           const uint64_t semaines = c.Periodes[p];
           return TexteSemainesCalendrier(semaines, separateur);
         }));
}

void DeclarerRoutinesBAStatutaire(TDonneeImportExport& donnee) {
  TLigneBAStatutaireImport& l = LigneBAStatutaireImport();
  Router(donnee, 2, Texte(l.Civilite, 6));
  Router(donnee, 3, Texte(l.Nom, 31));
  Router(donnee, 4, Texte(l.Prenom, 31));
  Router(donnee, 5, Duree(l.Apport, Borne(MaxStatutaireAnnuel)));
  Router(donnee, 6, Import([&l](TKvdFichierImportExport& lecteur, uint32_t c, const std::string& t, bool& continuer) {
           l.NombreMois = LireEntierImport(lecteur, c, 0, 12, t, continuer);
         }));
  Router(donnee, 7, Duree(l.ApportMensuel, Borne(MaxStatutaireMensuel)));
  Router(donnee, 8, Texte(l.Mode, 8));
  Router(donnee, 9, Duree(l.T1, Borne(MaxStatutaireAnnuel)));
  Router(donnee, 10, Texte(l.Statut, 31));
  Router(donnee, 13, Duree(l.T3, Borne(MaxStatutaireAnnuel)));
  Router(donnee, 14, Duree(l.MaxHebdo, Borne(MaxStatutaireHebdo)));
  // Passes the function itself, so the cycle length is looked up at each reading, unlike the fixed
  // limits above.
  Router(donnee, 15, Duree(l.MaxCycle, MaxT1ParCycle));
}

}  // namespace vt
