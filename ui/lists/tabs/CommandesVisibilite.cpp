#include "ui/lists/tabs/CommandesVisibilite.h"

namespace vt {

namespace {

using G = TypeGenreRessource;

// The kinds of resource a resource list shows.
std::vector<G> GenresRessource(int32_t genre) {
  switch (genre) {
    case 3: return {G::Professeur};
    case 4: return {G::Classe, G::TD, G::Option};
    case 6: return {G::Groupe};
    case 7: return {G::Salle};
    default: return {};
  }
}

}  // namespace

const TUniteVisibilite* TCommandesVisibilite::Unite(int32_t genre) const {
  if (genre == 1) return &port_.matieres;
  if (genre == 5) return &port_.eleves;
  if (!GenresRessource(genre).empty()) return &port_.ressources;
  return nullptr;
}

bool TCommandesVisibilite::SelectionCouranteAUnVisible() const {
  const TUniteVisibilite* u = Unite(port_.liste.Genre());
  return u && u->SelectionAUnVisible();
}

bool TCommandesVisibilite::SelectionCouranteAUnMasque() const {
  const TUniteVisibilite* u = Unite(port_.liste.Genre());
  return u && u->SelectionAUnMasque();
}

bool TCommandesVisibilite::GenreCourantAUnMasque() const {
  const TUniteVisibilite* u = Unite(port_.liste.Genre());
  return u && u->ExisteMasque();
}

void TCommandesVisibilite::RendreVisibleSelectionCourante(bool visible) {
  if (const TUniteVisibilite* u = Unite(port_.liste.Genre())) u->RendreSelectionVisible(visible);
}

void TCommandesVisibilite::RendreVisibleGenreCourant(bool visible) {
  const int32_t genre = port_.liste.Genre();
  if (genre == 1) port_.matieres.RendreToutVisible(visible);
  else if (genre == 5) port_.eleves.RendreToutVisible(visible);
  else
    for (G g : GenresRessource(genre)) port_.ressources.RendreGenreVisible(g, visible);
}

void TCommandesVisibilite::RendreVisibleParGroupe(bool visible, const std::string& groupe) {
  for (TUniteVisibilite* u : {&port_.matieres, &port_.ressources, &port_.eleves}) u->RendreVisibleParGroupe(visible, groupe);
}

void TCommandesVisibilite::RendreVisibleParUtilisateur(bool visible, const std::string& utilisateur) {
  for (TUniteVisibilite* u : {&port_.matieres, &port_.ressources, &port_.eleves})
    u->RendreVisibleParUtilisateur(visible, utilisateur);
}

void TCommandesVisibilite::ActualiserVisibiliteListes() {
  const int32_t genre = port_.liste.Genre();
  const size_t i = genre >= 0 && static_cast<size_t>(genre) < selections_.size() ? static_cast<size_t>(genre) : 0;
  selections_[i] = port_.liste.LireSelection();
  const bool filtrage = port_.Filtrage();
  port_.ressources.Reappliquer(filtrage);
  port_.matieres.Reappliquer(filtrage);
  port_.eleves.Reappliquer(filtrage);
  port_.RecalculerCours();
  port_.liste.SelectionnerElements(selections_[i]);
  port_.liste.Actualiser();
}

const std::vector<uint32_t>& TCommandesVisibilite::SelectionMemorisee(int32_t genre) const {
  static const std::vector<uint32_t> vide;
  return genre >= 0 && static_cast<size_t>(genre) < selections_.size() ? selections_[static_cast<size_t>(genre)] : vide;
}

}  // namespace vt
