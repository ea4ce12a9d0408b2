#include "printing/screens/kinds/rules/VolumesHorairesMatiere.h"

#include <algorithm>

#include "foundation/calendar/Domaine.h"

namespace vt::volumes {

TValeursMatiere& TVolumesMatieres::Valeurs(uint32_t matiere) {
  if (matiere >= index_.size()) index_.resize(size_t(matiere) + 1, 0);
  int32_t& place = index_[matiere];
  if (place == 0) {
    valeurs_.push_back({matiere, 0, {}});
    place = int32_t(valeurs_.size());
  }
  return valeurs_[size_t(place - 1)];
}

void TVolumesMatieres::Declarer(uint32_t matiere) { Valeurs(matiere); }

const TValeursMatiere* TVolumesMatieres::Chercher(uint32_t matiere) const {
  if (matiere >= index_.size() || index_[matiere] == 0) return nullptr;
  return &valeurs_[size_t(index_[matiere] - 1)];
}

void TVolumesMatieres::AjouterCours(const TCoursVolume& c) {
  if (!c.compte || (!c.extrait && regles_.seulementExtraits)) return;
  if (c.nonPlace && !regles_.compterNonPlaces) return;
  TValeursMatiere& v = Valeurs(c.matiere);
  const int32_t pph = std::max(1, regles_.placesParHeure);
  const TypeDomaineHebdomadaire cadre = IntersectionDomaines(regles_.domaine, regles_.annee);
  TypeDomaineHebdomadaire s = IntersectionDomaines(c.potentiel, cadre), plus{};
  int64_t m = 0;
  if (c.place) {
    s = IntersectionDomaines(s, c.reel);
    m = int64_t(c.duree) * 60 / pph;
  } else if (!s.EstVide()) {
    const int64_t w = NombreSemainesDomaine(c.potentiel);
    const int64_t t = (int64_t(c.duree) * 60 / pph) * c.nombreSemaines;
    m = t / w;
    const int64_t r = t % w;
    if (r > 0) {
      plus = IntersectionDomaines(TMethodesDomaine::PremieresSemaines(c.potentiel, int32_t(r)), cadre);
      s = TypeDomaineHebdomadaire::DepuisEntier64(s.Semaines() & ~plus.Semaines());
    }
  }
  if (s.EstVide() && plus.EstVide()) return;
  if ((c.impose || c.place) && !regles_.compterFeries)
    s = TypeDomaineHebdomadaire::DepuisEntier64(s.Semaines() & ~c.feries.Semaines());
  auto ajouter = [&](const TypeDomaineHebdomadaire& semaines, int64_t minutes) {
    for (int32_t k = PremiereSemaineAnnee; k <= DerniereSemaineAnnee; ++k) {
      if (!semaines.Contient(k)) continue;
      v.valeurs[size_t(k)] += minutes;
      v.total += minutes;
      totaux_[size_t(k)] += minutes;
      total_ += minutes;
    }
  };
  ajouter(s, m);
  ajouter(plus, m + 1);
}

void TVolumesMatieres::RetirerVides() {
  std::erase_if(valeurs_, [](const TValeursMatiere& v) { return v.total == 0; });
  std::fill(index_.begin(), index_.end(), 0);
  for (size_t i = 0; i < valeurs_.size(); ++i) index_[valeurs_[i].matiere] = int32_t(i + 1);
}

std::vector<TBandeMois> BandesMois(const std::vector<TDateTime>& debutsSemaines) {
  std::vector<TBandeMois> bandes;
  if (debutsSemaines.empty()) return bandes;
  auto moisDe = [](int32_t jour, int32_t& a, int32_t& m) {
    int32_t j;
    DecoderDate(TDateTime(jour), a, m, j);
  };
  TBandeMois courante;
  moisDe(JourEntier(debutsSemaines.front()), courante.annee, courante.mois);
  for (size_t i = 0; i < debutsSemaines.size(); ++i) {
    const int32_t d = JourEntier(debutsSemaines[i]);
    int32_t a6, m6;
    moisDe(d + 6, a6, m6);
    if (a6 != courante.annee || m6 != courante.mois) {
      // The band ends after the last of the week's first six days still in
      // its month, or at the cell's left when the week starts past it.
      int32_t fin = int32_t(i) * 6;
      for (int32_t k = 5; k >= 0; --k) {
        int32_t a, m;
        moisDe(d + k, a, m);
        if (a == courante.annee && m == courante.mois) {
          fin = int32_t(i) * 6 + k + 1;
          break;
        }
      }
      courante.fin = fin;
      bandes.push_back(courante);
      courante = {a6, m6, fin, 0};
    }
  }
  courante.fin = int32_t(debutsSemaines.size()) * 6;
  if (courante.fin > courante.debut) bandes.push_back(courante);
  return bandes;
}

}  // namespace vt::volumes
