/*
 * Prints an occupation table through the print engine, one page of the printout per block, and
 * supplies the screen that chooses what is printed. Preparer passes the table, the chosen
 * resources, the title and the colour choice to the printable. A run then starts at page 0, learns
 * its page count from the size of its first block, and draws pages until the counter reaches that
 * count. The data must be set before a run, because a printable without a table reports itself
 * finished at once.
 */
#include "screens/planning/occupation/ImprimableTauxOccupation.h"

#include <QCheckBox>
#include <algorithm>

#include "printing/rules/Unites.h"
#include "screens/planning/occupation/ListeTauxOccupation.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

// Any genre other than teachers or diplomas gets the rooms title, so an unknown genre still prints
// with a heading.
std::string TitreImpressionOccupation(uint8_t genreListe) {
  const TChaineRessource& titre = genreListe == GenreListeProfesseurs ? EcrImpEnseignantTauxOccupationTauxOccupationProf
                                  : genreListe == GenreListeDiplomes
                                      ? EcrImpDiplomeTauxOccupationTauxOccupationDiplome
                                      : EcrImpSalleTauxOccupationTauxOCcupationSalle;
  return titre.Texte();
}

// ---- the printable

void TImprimableTauxOccupation::DefinirDonnees(const TTableOccupation& table, std::vector<uint32_t> ressources,
                                               std::string titre, bool noirEtBlanc,
                                               std::function<QDate(int)> premierJour) {
  // Only the address is kept, whereas the other arguments are held by value.
  table_ = &table;
  ressources_ = std::move(ressources);
  titre_ = std::move(titre);
  noirEtBlanc_ = noirEtBlanc;
  premierJour_ = std::move(premierJour);
}

void TImprimableTauxOccupation::Debuter() {
  TImprimable::Debuter();
  page_ = 0;
  // A negative count makes the next block count again, as the resources or page size may have
  // changed, and keeps EstTermine from ending the run before that block.
  nombre_ = -1;
}

TypeOptionsImpressionOccupation TImprimableTauxOccupation::OptionsPage() const {
  TypeOptionsImpressionOccupation o;
  o.noirEtBlanc = noirEtBlanc_;
  o.PremierJour = premierJour_;
  o.ressources = ressources_;
  o.police = QFont(QString::fromStdString(Options().Police.Nom));
  // Qt rejects a pixel size of zero or less, hence the floor of 1.
  o.police.setPixelSize(std::max(Options().Police.TailleSouhaiteePixels(), 1));
  return o;
}

void TImprimableTauxOccupation::DimensionnerBloc(bool debutPage, bool avecRenvois, QSize& taille,
                                                 uint32_t& drapeaux) {
  // The base runs first, so that the flag below is added to its result and cannot be overwritten
  // by it.
  TImprimable::DimensionnerBloc(debutPage, avecRenvois, taille, drapeaux);
  // Every block is a page of its own.
  if (!debutPage) drapeaux |= kBlocNouvellePage;
}

// Draws the current page without moving on; Suivant advances the counter. With a count of 3, pages
// 0, 1 and 2 are drawn and page 3 is refused.
bool TImprimableTauxOccupation::ImprimerBloc(TBlocImpression& bloc, bool) {
  if (!table_) return false;
  const TypeOptionsImpressionOccupation o = OptionsPage();
  const QRect zone = VersQRect(bloc.Rect());
  if (nombre_ < 0) nombre_ = NombrePagesOccupation(*table_, zone.size(), o);
  if (page_ >= nombre_) return false;
  DessinerPageOccupation(PeintreDuBloc(bloc), zone, *table_, titre_, o, page_);
  // Claims the full height, since the page fills the block.
  bloc.HauteurUtilisee = bloc.Hauteur();
  return true;
}

// ---- the print screen

namespace {
const TChaineRessource& TitreFenetreOccupation(uint8_t genre) {
  return genre == GenreListeProfesseurs ? EcrImpEnseignantTauxOccupationTitreFenetre
         : genre == GenreListeDiplomes  ? EcrImpDiplomeTauxOccupationTitreFenetre
                                        : EcrImpSalleTauxOccupationTitreFenetre;
}
}  // namespace

// The base reads the sizes of the lists before the body moves them away. The scopes are given in
// the order of portees_: 0 all, 1 selection, 2 extraction.
TFicheImpTauxOccupation::TFicheImpTauxOccupation(const TTableOccupation& table, std::vector<uint32_t> selection,
                                                 std::vector<uint32_t> extraction, QWidget* parent)
    : TFicheImpressionPortees(parent, Q(TitreFenetreOccupation(table.GenreListe())),
                              {{&EcrImpTauxOccupationTout, uint32_t(table.Ressources().size())},
                               {&EcrImpTauxOccupationSelection, uint32_t(selection.size())},
                               {&EcrImpTauxOccupationExtraction, uint32_t(extraction.size())}},
                              // The selection when there is one, else everything.
                              selection.empty() ? 0 : 1,
                              {&EcrImpTauxOccupationNoirEtBlanc, &EcrImpTauxOccupationApercu,
                               &EcrSalleTauxOccupationImprimer, &EcrImpTauxOccupationPDF, &EcrImpTauxOccupationFermer},
                              NomPlacement),
      table_(table),
      imprimable_(new TImprimableTauxOccupation(Rapport())) {
  for (const TypeRessourceOccupation& r : table.Ressources()) portees_[0].push_back(r.numero);
  portees_[1] = std::move(selection);
  portees_[2] = std::move(extraction);
  Rapport().Options().Titre = TitreImpressionOccupation(table.GenreListe());
  Rapport().Options().Orientation = 1;  // landscape: the weeks run across
}

// The scope's position is the index into portees_, so both orders must change together.
std::vector<uint32_t> TFicheImpTauxOccupation::Ressources() const { return portees_[PorteeCourante()]; }

// Reads the scope and the check box at the time of the call, so later changes need another call.
void TFicheImpTauxOccupation::Preparer() {
  imprimable_->DefinirDonnees(table_, Ressources(), TitreImpressionOccupation(table_.GenreListe()),
                              NoirEtBlanc()->isChecked(), PortAffichageOccupation().PremierJourSemaine);
}

namespace {
struct TCleOccupation {
  uint8_t genre;
  const char* cle;
};
// One table serves both directions: genre 4 gives "ImpDiplomeTauxOccupation", and that key gives 4
// back.
constexpr TCleOccupation ClesOccupation[] = {{GenreListeProfesseurs, "ImpEnseignantTauxOccupation"},
                                             {GenreListeDiplomes, "ImpDiplomeTauxOccupation"},
                                             {GenreListeSalles, "ImpSalleTauxOccupation"}};
}  // namespace

std::string CleImpressionOccupation(uint8_t genreListe) {
  for (const TCleOccupation& c : ClesOccupation)
    if (c.genre == genreListe) return c.cle;
  return {};
}

// The match is exact and case-sensitive.
uint8_t GenreDeCleImpressionOccupation(const std::string& cle) {
  for (const TCleOccupation& c : ClesOccupation)
    if (cle == c.cle) return c.genre;
  return 0;
}

}  // namespace vt
