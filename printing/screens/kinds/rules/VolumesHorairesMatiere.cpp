/*
 * Accumulates minutes per subject and week, and cuts the week columns into month bands. Declarer
 * and Ajouter both reach a subject through Valeurs, which creates its row on first use, so rows
 * keep the order of first mention. Ajouter updates the totals of the subject and of the table at
 * once, but only marks the week totals stale; TotauxSemaines rebuilds them on demand.
 */
#include "printing/screens/kinds/rules/VolumesHorairesMatiere.h"

#include <algorithm>
#include <bit>
#include <utility>


namespace vt::volumes {

TValeursMatiere& TVolumesMatieres::Valeurs(uint32_t matiere) {
  // The returned reference lasts only until another subject is added, as valeurs_ may then move.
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

void TVolumesMatieres::Ajouter(uint32_t matiere, uint64_t semaines, uint64_t enPlus, int64_t minutes) {
  TValeursMatiere& v = Valeurs(matiere);
  const uint64_t masque = TypeDomaineHebdomadaire::MasqueSemaines;
  // Weeks in enPlus are taken out of the first pass so none counts twice. With 50 minutes on weeks
  // 1 to 3 and week 3 in enPlus, the weeks get 50, 50 and 51, and the total grows by 100 + 51.
  for (const auto& [bits, m] : {std::pair{semaines & masque & ~enPlus, minutes}, std::pair{enPlus & masque, minutes + 1}}) {
    if (m == 0) continue;
    for (uint64_t reste = bits; reste; reste &= reste - 1) v.valeurs[size_t(std::countr_zero(reste))] += m;
    totauxAJour_ = false;
    const int64_t somme = m * std::popcount(bits);
    v.total += somme;
    total_ += somme;
  }
}

const TMinutesSemaines& TVolumesMatieres::TotauxSemaines() const {
  if (!totauxAJour_) {
    totaux_.fill(0);
    for (const TValeursMatiere& v : valeurs_)
      for (size_t k = 0; k < totaux_.size(); ++k) totaux_[k] += v.valeurs[k];
    totauxAJour_ = true;
  }
  return totaux_;
}

void TVolumesMatieres::RetirerVides() {
  // The week totals keep what the subjects that go had.
  TotauxSemaines();
  std::erase_if(valeurs_, [](const TValeursMatiere& v) { return v.total == 0; });
  // Erasing shifts the rows, so every place is rebuilt; a removed subject is left at 0, which
  // Chercher reads as absent.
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
      // For a week in the second column (i = 1) starting on 29 January, the 31st is k = 2, so
      // January ends at 6 + 2 + 1 = 9.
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
  // When only the seventh day of the last week falls in a new month, that band has no width and is
  // dropped.
  if (courante.fin > courante.debut) bandes.push_back(courante);
  return bandes;
}

}  // namespace vt::volumes
