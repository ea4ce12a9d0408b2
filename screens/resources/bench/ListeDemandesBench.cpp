// Speed of the reservation-request list's rows table over 5,000 requests:
// filled (every row's texts, rooms, processable flag and comparison taken
// once) and sorted by the requester; the baseline, in the same run, is the
// same row texts computed alone, without the table and its indexes, timed
// in turn with it in each round. Then a change of sort kind on the filled
// table.
//
// Times are the thread's processor time. Run it in a build of RelWithDebInfo
// or Release, on the offscreen platform, pinned to a core:
//   QT_QPA_PLATFORM=offscreen taskset -c 3 build/screens/resources/bench_screens_resources_demandes

#include <QApplication>
#include <algorithm>
#include <ctime>
#include <cstdio>
#include <random>
#include <utility>
#include <vector>

#include "data/commun/bench/BaseDeBanc.h"
#include "data/commun/bench/MedianeDeBanc.h"
#include "data/familles/bench/TablesElevesDeBanc.h"
#include "data/reservations/SupDemandeReservation.h"
#include "data/reservations/SupDemandeReservationFamille.h"
#include "data/reservations/SupDemandeReservationRessource.h"
#include "data/ressources/TableRessources.h"
#include "database/xi/Xi.h"
#include "screens/resources/requests/DemandesReservation.h"
#include "screens/resources/requests/TableDemandes.h"

namespace vt {
namespace {

constexpr uint32_t DemandesDuBanc = 5'000;
constexpr int Tours = 15;

uint32_t Ressource(banc::TBaseVideDeBanc& banc, TypeGenreRessource genre, const std::string& nom) {
  TypeRessourceXi r{};
  InitialiserRessource(r, genre, 0);
  r.nom.Definir(nom);
  r.code.Definir(nom.substr(0, 8));
  uint32_t n = 0;
  banc.base->TableParNom("RESSOURCE")->CreerArticle(&r, n);
  return n;
}

// 50 teachers and 40 rooms; each request of one teacher asks for one room,
// in the four states, written straight into their tables.
std::vector<uint32_t> RemplirDemandes(banc::TBaseVideDeBanc& banc) {
  std::mt19937 hasard(5);
  std::vector<uint32_t> profs, salles, demandes;
  for (int i = 0; i < 50; ++i) profs.push_back(Ressource(banc, TypeGenreRessource::Professeur, "Prof" + std::to_string(hasard() % 997)));
  for (int i = 0; i < 40; ++i) salles.push_back(Ressource(banc, TypeGenreRessource::Salle, "S" + std::to_string(i)));
  TNetXi* table = banc.base->TableParNom("DEMRESERVATION");
  TNetXi* lignes = banc.base->TableParNom("DEMRESERVATIONRESSOURCE");
  for (uint32_t i = 0; i < DemandesDuBanc; ++i) {
    TypeDemandeReservationXi d;
    InitialiserDemandeReservation(d);
    d.Demandeur = profs[hasard() % profs.size()];
    d.DureeDemande = 1 + hasard() % 4;
    const int semaine = 1 + int(hasard() % 40);
    d.DomaineDemande = TypeDomaineHebdomadaire::Plage(semaine, semaine + 2).Semaines();
    d.Place = hasard() % 60;
    d.EtatDemande = uint8_t(hasard() % 4);
    d.DateDemande = 45'000 + double(hasard() % 300);
    d.Effectif = hasard() % 30;
    uint32_t n = 0;
    table->CreerArticle(&d, n);
    TypeDemandeReservationXi lu{};
    XiLireDans(XiDemandeReservation, n, &lu);
    lu.Extrait = 1;
    XiModifierArticle(XiDemandeReservation, n, &lu);
    TypeDemandeReservationRessourceXi l{};
    l.Demande = n;
    l.Ressource = salles[hasard() % salles.size()];
    l.Etat = uint8_t(hasard() % 2);
    uint32_t m = 0;
    lignes->CreerArticle(&l, m);
    demandes.push_back(n);
  }
  return demandes;
}

// The thread's processor time: on a shared machine the time the thread
// waits for a core is not the work's.
double MillisecondesProcesseur() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

template <class F>
double Mesurer(F&& f) {
  const double debut = MillisecondesProcesseur();
  f();
  return MillisecondesProcesseur() - debut;
}

template <class F>
double Mediane(F&& f) {
  std::vector<double> ms;
  for (int i = 0; i < Tours; ++i) ms.push_back(Mesurer(f));
  return banc::MedianeDe(std::move(ms));
}

}  // namespace
}  // namespace vt

int main(int argc, char** argv) {
  using namespace vt;
  QApplication application(argc, argv);
  banc::EnregistrerTablesElevesDeBanc();
  EnregistrerTablesDemandesReservation();
  EnregistrerTableDemandeReservationFamille();
  EnregistrerTableDemandeReservationRessource();
  banc::TBaseVideDeBanc banc("Banc.vlt");
  const std::vector<uint32_t> demandes = RemplirDemandes(banc);
  const TypeAdministre utilisateur = demandes::UtilisateurCourantDestinataire();

  TAffichageListeDemandeReservation table;
  table.DefinirTri(2);
  // The fill and its baseline, the same row texts one row after another with
  // nothing kept, timed in turn within each round: a busy machine slows both
  // alike, and the ratio is the median of the rounds' ratios.
  size_t taille = 0;
  auto remplir = [&] { table.Remplir(15, false, false, utilisateur); };
  auto textes = [&] {
    for (uint32_t n : demandes) {
      TypeAffichageListeDemandeReservation l;
      TAffichageListeDemandeReservation::ConstruireLigne(n, l);
      l.CleTri = TAffichageListeDemandeReservation::CleTexteTri(2, l);
      taille += l.SallesDemandees.size();
    }
  };
  remplir();
  textes();
  if (table.Nombre() != DemandesDuBanc) {
    std::fprintf(stderr, "%u rows listed, %u expected\n", table.Nombre(), DemandesDuBanc);
    return 1;
  }
  std::vector<double> msRemplir, msTextes, ratios;
  for (int i = 0; i < Tours; ++i) {
    msRemplir.push_back(Mesurer(remplir));
    msTextes.push_back(Mesurer(textes));
    ratios.push_back(msRemplir.back() / msTextes.back());
  }
  uint8_t tri = 0;
  const uint8_t tris[] = {16, 5, 12, 1, 19, 7, 17, 3, 2};
  const double changer = Mediane([&] { table.DefinirTri(tris[tri++ % 9]); });
  std::printf("request rows table, %u requests (filled, texts taken once, sorted by requester): %.3f ms\n",
              DemandesDuBanc, banc::MedianeDe(msRemplir));
  std::printf("baseline, the same row texts computed alone: %.3f ms (%zu)\n", banc::MedianeDe(msTextes), taille % 10);
  std::printf("ratio %.2fx, rounds from %.2fx to %.2fx (target 1.5x)\n", banc::MedianeDe(ratios),
              *std::min_element(ratios.begin(), ratios.end()), *std::max_element(ratios.begin(), ratios.end()));
  std::printf("change of sort kind on the filled table: %.3f ms (target under 50 ms)\n", changer);
  return 0;
}
