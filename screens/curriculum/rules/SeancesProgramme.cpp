#include "screens/curriculum/rules/SeancesProgramme.h"

#include <algorithm>
#include <cctype>
#include <tuple>


namespace vt {

namespace {

std::string Minuscules(const std::string& s) {
  std::string r = s;
  for (char& c : r) c = char(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

auto Cle(const TLigneSeanceService& l) {
  return std::make_tuple(Minuscules(l.enseignants), Minuscules(l.matiere), Minuscules(l.publicLibelle), l.date,
                         l.niveau, l.niveau >= 3 ? l.cours : 0u, l.rang);
}

}  // namespace

std::vector<TSeanceCours> SeancesDuCours(bool place, const TypeDomaineHebdomadaire& semaines, int32_t nombreDemande,
                                         bool superposable, const std::function<bool(int32_t)>& present) {
  std::vector<TSeanceCours> seances;
  const int32_t nombreSemaines = NombreSemainesDomaine(semaines);
  const int32_t n = place ? nombreSemaines : superposable ? nombreDemande : std::min(nombreDemande, nombreSemaines);
  if (n <= 0 || nombreSemaines == 0) return seances;
  int32_t i = 0;
  while (i < n) {
    for (int32_t w = 1; w <= 52 && i < n; ++w) {
      if (!semaines.Contient(w)) continue;
      ++i;
      if (!present || present(w)) seances.push_back({w, i});
    }
  }
  return seances;
}

bool AvantLigneService(const TLigneSeanceService& a, const TLigneSeanceService& b) { return Cle(a) < Cle(b); }

void NumeroterSeancesService(std::vector<TLigneSeanceService>& lignes,
                             const std::function<std::string(uint32_t)>& nomProgramme,
                             const std::function<std::string(int32_t, uint32_t)>& nomContenu) {
  std::stable_sort(lignes.begin(), lignes.end(), AvantLigneService);
  lignes.erase(std::unique(lignes.begin(), lignes.end(),
                           [](const TLigneSeanceService& a, const TLigneSeanceService& b) { return Cle(a) == Cle(b); }),
               lignes.end());
  int32_t n = 1;
  for (TLigneSeanceService& l : lignes) {
    if (l.niveau == 2) {
      l.contenu = l.programme ? nomProgramme(l.programme) : std::string();
      n = 1;
    } else if (l.niveau == 3) {
      l.numero = 0;
      l.contenu.clear();
      if (!l.place) continue;
      l.numero = n;
      if (l.programme) l.contenu = nomContenu(n, l.programme);
      ++n;
    }
  }
}

}  // namespace vt
