#pragma once
// A small single-file base kept on disk (TBaseDisque); each test works in a
// folder of its own.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/ControleBase.h"
#include "base/SessionsDeTravail.h"
#include "database/formats/FormateursBase.h"
#include "database/network/NetNotifiantReseau.h"
#include "foundation/services/Progression.h"
#include "tests/base/BaseDisqueModele.h"
#include "tests/database/BaseEssai.h"

namespace vt::essai {

// What a long operation shows.
class TProgressionEssai : public TObjetInterfacable, public IProgression {
  VT_CLASSE(TProgressionEssai, TObjetInterfacable)
  VT_INTERFACES(IProgression)
 public:
  TProgressionEssai() : TObjetInterfacable(nullptr, false) {}
  bool Interrompu() override { return false; }
  void SetMessage(const std::string& texte) override { Messages.push_back(texte); }
  void SetTexteInfoProgression(const std::string&) override {}
  void SetValeur(uint32_t valeur) override { Valeur = valeur; }
  void SetValeurMin(uint32_t) override {}
  void SetValeurMax(uint32_t valeur) override { Maximum = valeur; }
  void Avancer(uint32_t pas) override { Valeur += pas; }
  void Afficher() override {}
  void Masquer() override { Masquee = true; }

  std::vector<std::string> Messages;
  uint32_t Valeur = 0, Maximum = 0;
  bool Masquee = false;
};

// Answers the save-as questions with the names given, one per question;
// then cancels.
class TInteractionEssai : public TObjetInterfacable, public IInteractionBase {
  VT_CLASSE(TInteractionEssai, TObjetInterfacable)
  VT_INTERFACES(IInteractionBase)
 public:
  TInteractionEssai() : TObjetInterfacable(nullptr, true) {}
  bool DemanderNomFichier(const std::string& dossier, std::string& nom, bool& ecraser) override {
    Dossiers.push_back(dossier);
    if (Reponses.empty()) return false;
    nom = Reponses.front();
    Reponses.erase(Reponses.begin());
    ecraser = Ecraser;
    return true;
  }
  std::vector<std::string> Reponses;
  std::vector<std::string> Dossiers;
  bool Ecraser = false;
};

// Every message of a result and of its sub-results, one a line.
inline std::string Messages(IResultat* resultat) {
  if (!resultat) return {};
  std::string texte = resultat->Message();
  for (int32_t i = 0; i < resultat->NombreResultats(); ++i) texte += "\n" + Messages(resultat->Resultats()[i].get());
  return texte;
}

inline std::string LireOctets(const std::string& nom) {
  std::ifstream f(nom, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

inline void EcrireOctets(const std::string& nom, const std::string& octets) {
  std::ofstream(nom, std::ios::binary | std::ios::trunc) << octets;
}

// A folder of its own for each test; the base is the application's while it lives.
class BaseSurDisque : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string modele = (std::filesystem::temp_directory_path() / "vt-base-XXXXXX").string();
    dossier_ = ::mkdtemp(modele.data());
  }
  void TearDown() override {
    DefinirNetBaseApplication(0, nullptr);
    std::filesystem::remove_all(dossier_);
  }
  std::string Chemin(const std::string& nom) const { return dossier_ + "/" + nom; }

  // A new base, made the application's.
  TPossede<TBaseDisque> NouvelleBase() {
    TPossede<TBaseDisque> base(Nouveau<TBaseDisque>());
    DefinirNetBaseApplication(0, base.get());
    return base;
  }
  // A base created under the name with two courses, a room and a title.
  TPossede<TBaseDisque> BaseRemplie(const std::string& nom) {
    TPossede<TBaseDisque> base = NouvelleBase();
    base->CreerVide(Chemin(nom), {}, nullptr, nullptr);
    base->Cours()->Creer(10, "lundi");
    base->Cours()->Creer(20, "mardi");
    base->Salles()->Creer(7, "B12");
    base->Parametres()->DefinirTitre("Planning");
    return base;
  }

  std::string dossier_;
};

}  // namespace vt::essai
