// veltaro-fet: the converter of an instance of the other timetabling program
// into one of our bases, and our automatic placement run on it without a
// window, with a deadline, for the comparison benchmark.
//
//   veltaro-fet convertir INSTANCE.fet BASE ALLEGEE.fet
//   veltaro-fet placer ALLEGEE.fet BASE PLACEMENT.xml [--delai SECONDES] [--graine N] [--solveur]

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>

#include "domain/acces/AccesCours.h"
#include "solver/search/MondeRechercheBase.h"
#include "solver/search/PlacementAuto.h"
#include "tools/fet/ConversionFet.h"
#include "foundation/text/Nombres.h"

using namespace vt;
using namespace vt::fet;

namespace {

int Usage() {
  std::cerr << "usage: veltaro-fet convertir INSTANCE.fet BASE ALLEGEE.fet\n"
               "       veltaro-fet placer ALLEGEE.fet BASE PLACEMENT.xml [--delai SECONDES] [--graine N] "
               "[--solveur]\n";
  return 2;
}

// The users of the session, kept beside the stripped instance from its
// conversion to its placements.
std::string FichierUtilisateurs(const std::string& allegee) { return allegee + ".utilisateurs"; }

// Leak-checking builds free everything at the end as before, so that their
// check still sees every object the run left behind.
#if defined(__SANITIZE_ADDRESS__)
#define VT_FIN_EN_LIBERANT 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define VT_FIN_EN_LIBERANT 1
#endif
#endif

// The end of a placement once every file is written, flushed and renamed
// and the figures printed: the process ends there, and the system takes back
// its memory at once instead of the base, its tables and the instance being
// freed object by object, and the program's statics after them (about 1.5 %
// of Ancona's whole run). Nothing is written at that point: the base and the
// settings file were saved and renamed, the session's users file was written
// when it was made.
int Terminer(int code) {
#ifndef VT_FIN_EN_LIBERANT
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  std::_Exit(code);
#endif
  return code;
}

bool Lire(const std::string& chemin, TInstance& i) {
  std::string erreur;
  if (i.Lire(chemin, erreur)) return true;
  std::cerr << "cannot read " << erreur << "\n";
  return false;
}

// The progress of the benchmark: it notes when the placement pass ends
// (every course tried once) and stops the run there when every course is
// placed; otherwise the improvement goes on retrying the failed ones until
// the deadline.
class TProgressionBanc : public TProgressionSansFenetre {
 public:
  TProgressionBanc(std::chrono::milliseconds delai, std::function<bool()> tousPlaces)
      : TProgressionSansFenetre(delai), tousPlaces_(std::move(tousPlaces)), debut_(THorloge::now()) {}
  void Phase(int32_t genre, bool actif) override {
    TProgressionSansFenetre::Phase(genre, actif);
    if (genre == PPA_Amelioration && actif && !finPremierePasse_) {
      finPremierePasse_ = Secondes();
      complet_ = tousPlaces_();
    }
  }
  bool Interrompu() override { return complet_ || TProgressionSansFenetre::Interrompu(); }
  double Secondes() const { return std::chrono::duration<double>(THorloge::now() - debut_).count(); }
  double finPremierePasse_ = 0;
  bool complet_ = false;

 private:
  std::function<bool()> tousPlaces_;
  THorloge::time_point debut_;
};

int Convertir(int argc, char** argv) {
  if (argc != 5) return Usage();
  return ConvertirInstance(argv[2], argv[3], argv[4], FichierUtilisateurs(argv[4]), std::cout, std::cerr);
}

int Placer(int argc, char** argv) {
  if (argc < 5) return Usage();
  double delai = 60;
  uint32_t drapeaux = 0;
  for (int k = 5; k < argc; ++k) {
    const std::string a = argv[k];
    if (a == "--delai" && k + 1 < argc) {
      if (!LireNombreDecimal(argv[++k], delai) || delai < 0) {
        std::fprintf(stderr, "--delai attend un nombre de secondes : %s\n", argv[k]);
        return 2;
      }
    }
    else if (a == "--graine" && k + 1 < argc)
      ++k;  // our placement draws nothing at random: the seed is taken for the command line's sake
    else if (a == "--solveur")
      drapeaux |= PA_ResoudreEchecs;
    else
      return Usage();
  }
  TInstance i;
  if (!Lire(argv[2], i)) return 1;
  const TTri tri = Trier(i);
  TConvertisseur conversion;
  conversion.GarderUtilisateurs(FichierUtilisateurs(argv[2]));
  TBaseConvertie base;
  std::string erreur;
  if (!conversion.Convertir(i, tri, argv[3], base, erreur)) {
    std::cerr << "cannot be converted: " << erreur << "\n";
    return 3;
  }
  const size_t total = i.activites.size();
  auto tousPlaces = [&] { return conversion.Placement(base).size() == total; };
  TProgressionBanc progression(std::chrono::milliseconds(int64_t(delai * 1000)), tousPlaces);
  TMondeRechercheBase monde;
  PlacerAutomatiquement(monde, &progression, drapeaux, TypeDomaineHebdomadaire::Plage(1, 1));
  const double duree = progression.Secondes();
  const TPlacement placement = conversion.Placement(base);
  conversion.Enregistrer();
  if (!EcrirePlacement(argv[4], i, placement, erreur)) {
    std::cerr << erreur << "\n";
    return 1;
  }
  const bool complet = placement.size() == total;
  std::printf("placed %zu/%zu\n", placement.size(), total);
  // Read by scripts: the seconds with a "." whatever the locale.
  std::printf("first pass %s s\n",
              NombreFixe(progression.finPremierePasse_ ? progression.finPremierePasse_ : duree, 3).c_str());
  std::printf("run %s s\n", NombreFixe(duree, 3).c_str());
  if (complet)
    std::printf("all placed %s s\n",
                NombreFixe(progression.complet_ ? progression.finPremierePasse_ : duree, 3).c_str());
  else
    std::printf("all placed never\n");
  return Terminer(0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string commande = argv[1];
  try {
    if (commande == "convertir") return Convertir(argc, argv);
    if (commande == "placer") return Placer(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "error: " << e.what() << "\n";
    return 1;
  }
  return Usage();
}
