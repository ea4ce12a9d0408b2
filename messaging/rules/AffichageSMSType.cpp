/*
 * Keeps the model SMS texts as rows in memory, with a heading row numbered 0 for each kind, and
 * works out the character help for an editor. Remplir reads the table, then Marquer flags the
 * shown rows and sorts them to the front. Lookups by position index the vector directly, so they
 * depend on that order. Deleting a model leaves the rows as they were until Remplir runs again.
 */
#include "messaging/rules/AffichageSMSType.h"

#include <algorithm>

#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/text/Collation.h"
#include "foundation/text/Format.h"
#include "foundation/text/LoginCrypte.h"
#include "messaging/rules/EnvoiSMS.h"
#include "messaging/rules/PasserelleSMS.h"
#include "messaging/rules/RubriquesCourrier.h"

namespace vt {

std::string TexteGenreSMS(int32_t genre) {
  if (genre == 0) return AffSMSType_Enseignants.Texte();
  if (genre == 1) return AffSMSType_Etudiants.Texte();
  return {};
}

TTableAffSMSType::TTableAffSMSType() : genres_{0, 1} {}

// GenreSelection and NumeroSelection are left as they are, so they may name a model that the new
// rows no longer hold.
void TTableAffSMSType::Remplir() {
  lignes_.clear();
  std::set<int32_t> genres;
  for (uint32_t n : TSMSType::Numeros()) {
    TypeSMSTypeXi m{};
    if (!TSMSType::Lire(n, m)) continue;
    lignes_.push_back({true, int32_t(m.GenreDestinataire), int32_t(m.Categorie), m.Libelle.Texte(), n});
    genres.insert(int32_t(m.GenreDestinataire));
  }
  // Only kinds with at least one readable model get a heading; its number 0 is what LigneCumul
  // tests.
  for (int32_t g : genres) lignes_.push_back({true, g, 0, {}, 0});
  Marquer();
}

// Hidden rows stay in the vector, so changing the kinds needs no new reading of the table.
void TTableAffSMSType::AppliquerGenres(const std::set<int32_t>& genres) {
  genres_ = genres;
  Marquer();
}

void TTableAffSMSType::Marquer() {
  // Filtrer also receives the heading rows of the chosen kinds, so an override that refuses number
  // 0 hides them.
  for (auto& l : lignes_) l.EstExtrait = genres_.count(l.GenreDestinataire) && Filtrer(l);
  // Shown rows first, by kind, the header before its models, then category
  // and label.
  std::stable_sort(lignes_.begin(), lignes_.end(), [](const TAffSMSType& a, const TAffSMSType& b) {
    // This key must come first: with only kind 1 chosen, its heading takes position 1 and its
    // models follow, while every kind 0 row falls behind them.
    if (a.EstExtrait != b.EstExtrait) return a.EstExtrait;
    if (a.GenreDestinataire != b.GenreDestinataire) return a.GenreDestinataire < b.GenreDestinataire;
    if (a.LigneCumul() != b.LigneCumul()) return a.LigneCumul();
    if (a.Categorie != b.Categorie) return a.Categorie < b.Categorie;
    return ComparerTexteSansCasse(a.Libelle, b.Libelle) < 0;
  });
}

int32_t TTableAffSMSType::NombreLignesAffichees() const {
  return int32_t(std::count_if(lignes_.begin(), lignes_.end(), [](const auto& l) { return l.EstExtrait; }));
}

int32_t TTableAffSMSType::NombreModelesAffiches() const {
  return int32_t(
      std::count_if(lignes_.begin(), lignes_.end(), [](const auto& l) { return l.EstExtrait && !l.LigneCumul(); }));
}

int32_t TTableAffSMSType::NombreModeles() const {
  return int32_t(std::count_if(lignes_.begin(), lignes_.end(), [](const auto& l) { return !l.LigneCumul(); }));
}

const TAffSMSType* TTableAffSMSType::LigneAffichee(int32_t position) const {
  if (position < 1 || position > NombreLignesAffichees()) return nullptr;
  // The pointer aims into the vector: Remplir invalidates it, and a new sort may put another row
  // there.
  return &lignes_[size_t(position - 1)];
}

// Hidden rows are searched too, and number 0 finds the heading of the kind.
const TAffSMSType* TTableAffSMSType::Ligne(int32_t genre, uint32_t numero) const {
  for (const auto& l : lignes_)
    if (l.GenreDestinataire == genre && l.NumeroArticle == numero) return &l;
  return nullptr;
}

int32_t TTableAffSMSType::GenreDe(uint32_t numero) const {
  for (const auto& l : lignes_)
    if (!l.LigneCumul() && l.NumeroArticle == numero) return l.GenreDestinataire;
  return -1;
}

int32_t TTableAffSMSType::PositionDe(uint32_t numero) const {
  // Headings carry number 0, so without this test 0 would give the position of the first shown
  // heading.
  if (!numero) return 0;
  for (int32_t p = 1; p <= NombreLignesAffichees(); ++p)
    if (lignes_[size_t(p - 1)].NumeroArticle == numero) return p;
  return 0;
}

bool TTableAffSMSType::SupprimerModele(uint32_t numero) { return TSMSType::Supprimer(numero, false); }

bool TTableAffSMSType::EstPreselectionnable(uint32_t numero) const { return TSMSType::EstDefaut(numero); }

TIssueSuppressionSMS TTableAffSMSType::SupprimerAvecConfirmation(int32_t genre, uint32_t numero) {
  const TAffSMSType* l = Ligne(genre, numero);
  // A heading is refused here because Ligne finds one when the number is 0.
  if (!l || l->LigneCumul()) return TIssueSuppressionSMS::Abandonnee;
  const std::string question =
      Format(AffichageSMSTypeConfirmezSuppression.Texte(), {l->Libelle + " - " + TexteGenreSMS(genre)});
  if (AfficherBoiteDeDialogue(true, question, "", false, 0, 0, 0, nullptr, BD_Oui | BD_Non | BD_DefautRefus, GB_Confirmation) != BD_ReponseOui)
    return TIssueSuppressionSMS::Abandonnee;
  if (SupprimerModele(numero)) return TIssueSuppressionSMS::Effectuee;
  AfficherBoiteDeDialogue(true, AffichageSMSTypeSuppressionImpossible.Texte(), "", false, 0, 0, 0, nullptr, BD_OK,
                          GB_Alerte);
  return TIssueSuppressionSMS::Echec;
}

// When no shown model qualifies, the earlier selection stays.
void TTableAffSMSType::SelectionnerPremier() {
  for (int32_t p = 1; p <= NombreLignesAffichees(); ++p) {
    const TAffSMSType& l = lignes_[size_t(p - 1)];
    if (!l.LigneCumul() && EstPreselectionnable(l.NumeroArticle)) {
      GenreSelection = l.GenreDestinataire;
      NumeroSelection = l.NumeroArticle;
      return;
    }
  }
}

std::string TTableAffSMSType::LibelleGenre(int32_t genre) {
  if (genre == 0) return SupAffSMSTypePourEnseignants.Texte();
  if (genre == 1) return SupAffSMSTypePourEtudiants.Texte();
  return {};
}

bool TexteSMSSansRubrique(const std::string& texte) {
  // Text and tags are both put in capitals, so a tag matches however it was typed.
  const std::string haut = EnMajuscules(texte);
  for (const std::string& nom : {RubriqueCourrierVT_BaliseCivNomProf.Texte(),
                                RubriqueCourrierVT_BaliseCivPrenomNomEle.Texte()})
    if (haut.find(EnMajuscules(TexteBalise(nom))) != std::string::npos) return false;
  return true;
}

std::string InfosCaracteres(const std::string& texte, bool& trop) {
  trop = false;
  std::string infos = Format(SupAffSMSTypeInfosLimitationCaractereMemo.Texte(), {LongueurMaxSMS});
  // With a name tag, only the limit is told and trop stays false, whatever the length.
  if (!TexteSMSSansRubrique(texte)) return infos;
  const int32_t longueur = LongueurTexteSMS(texte);
  // A text exactly at the limit is accepted with 0 left; one character more gives 1 in excess.
  if (longueur > LongueurMaxSMS) {
    trop = true;
    infos += Format(SupAffSMSTypeNCaracteresEnTrop.Texte(), {longueur - LongueurMaxSMS});
  } else {
    infos += Format(SupAffSMSTypeResteNCaracteres.Texte(), {LongueurMaxSMS - longueur});
  }
  return infos;
}

}  // namespace vt
