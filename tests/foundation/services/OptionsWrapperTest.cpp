/*
 * Tests an options wrapper that ties named, typed options to the variables of a program.
 * Redeclarer takes the variables' present values into the options, where they can be shown, edited
 * or reset; Enregistrer writes them to an XML file and Charger brings that file back into the
 * variables. A small subclass declares one option per kind of value over a plain struct. Wrappers
 * built with the same name in one process share a file, which the save and load test relies on.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "foundation/services/OptionsWrapper.h"
#include "foundation/text/ModulesRessources.h"

namespace vt {
namespace {

enum class TypeCouleur : uint8_t { Rouge, Vert, Bleu };
// Indexed by the ordinal of TypeCouleur, so both must keep the same order.
constexpr const char* NomsCouleurs[] = {"Rouge", "Vert", "Bleu"};
const TInfoType InfoCouleur{tkEnumeration, "TypeCouleur", NomsCouleurs, nullptr};
// A set has no names of its own: it points to its element type, whose names appear in texts such
// as "[Rouge, Bleu]".
const TInfoType InfoCouleurs{tkSet, "TypeCouleurs", {}, &InfoCouleur};

// The initial values match the defaults given in Declarer, so an untouched struct reads as being
// at its defaults.
struct TVariables {
  bool actif = false;
  int32_t niveau = 4;
  std::string nom = "x";
  TypeCouleur couleur = TypeCouleur::Rouge;
  uint8_t couleurs[1] = {0};
  uint8_t brut[2] = {0, 0};
  double date = 0;
};

class TOptionsEssai : public TOptionsWrapper {
 public:
  // The process id in the name keeps test processes running at the same time off each other's
  // file. The variables are held by reference and must outlive the wrapper.
  explicit TOptionsEssai(TVariables& v, const std::string& nom)
      : TOptionsWrapper(nom + std::to_string(::getpid())), v_(v) {}
  void Declarer(bool appliquer) override {
    // Shared default of both sets: couleurs uses one byte of it, brut two. Being static, the bytes
    // stay in place after the call returns.
    static const uint8_t Aucun[2] = {0, 0};
    DeclarerBoolean("actif", v_.actif, appliquer, "active", false);
    DeclarerGroupe("g");
    DeclarerInteger("g.niveau", v_.niveau, appliquer, "niveau", 4);
    DeclarerString("g.nom", v_.nom, appliquer, "nom", "x");
    DeclarerEnumere("couleur", v_.couleur, appliquer, "couleur", TypeCouleur::Rouge, InfoCouleur);
    DeclarerEnsemble("couleurs", v_.couleurs, 1, appliquer, "couleurs", Aucun, InfoCouleurs);
    DeclarerEnsembleNonType("brut", v_.brut, 2, appliquer, "brut", Aucun);
    DeclarerDateTime("date", v_.date, appliquer, "date", 0);
  }
  // Also runs when no file was written, as in the editing test, or when another wrapper of the
  // same name has already deleted it.
  ~TOptionsEssai() override { SupprimerFichier(); }

 private:
  TVariables& v_;
};

class TEditeur : public TObjetInterfacable, public IOptionSaisiesDiverses {
  VT_CLASSE(TEditeur, TObjetInterfacable)
  VT_INTERFACES(IOptionSaisiesDiverses)
 public:
  TEditeur() : TObjetInterfacable(nullptr, true) {}
  bool Saisir(TypeValeurProp& valeur, const std::string& t, const std::vector<std::string>& noms, TObject*) override {
    titre = t;
    nombreNoms = noms.size();
    // Whatever the option, the answer is ordinal 2, which is Bleu for a TypeCouleur; returning
    // true accepts it.
    valeur.entier = 2;
    return true;
  }
  std::string titre;
  size_t nombreNoms = 0;
};

int32_t Index(const TOptionsWrapper& o, const std::string& nom) {
  for (int32_t i = 0; i < o.Nombre(); ++i)
    if (o.NomOption(i) == nom) return i;
  // Callers pass the result straight on, so a misspelt option name reaches the wrapper as -1.
  return -1;
}

TEST(OptionsWrapper, DeclaresShowsAndEdits) {
  TVariables v;
  // Bits 0 and 2 are set, that is Rouge and Bleu. The variables must be filled before Redeclarer,
  // which reads them.
  v.couleurs[0] = 0b101;
  v.date = 46000;  // 9 December 2025
  TOptionsEssai o(v, "essai-edition");
  o.Redeclarer();
  // Seven options for eight declarations: the group "g" is not counted.
  EXPECT_EQ(o.Nombre(), 7);
  EXPECT_EQ(o.NomOption(0), "actif");
  EXPECT_EQ(o.NomOption(Index(o, "g.niveau")), "g.niveau");
  EXPECT_TRUE(o.EstValeurParDefaut(Index(o, "g.niveau")));
  EXPECT_FALSE(o.EstValeurParDefaut(Index(o, "couleurs")));
  EXPECT_EQ(o.Description(Index(o, "g.nom")), "nom");

  struct {
    const char* option;
    const char* type;
    const char* texte;
  } cas[] = {
      {"actif", "Boolean", "FALSE"},          {"g.niveau", "Integer", "4"},          {"g.nom", "STRING", "x"},
      {"couleur", "TypeCouleur", "Rouge"},    {"couleurs", "TypeCouleurs", "[Rouge, Bleu]"},
      {"brut", "Set", "[]"},                  {"date", "TDateTime", "09/12/2025"},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(o.NomType(Index(o, c.option)), c.type) << c.option;
    EXPECT_EQ(o.ValeurEnTexte(Index(o, c.option)), c.texte) << c.option;
  }

  // A Boolean toggles without the editor; the others go to it.
  EXPECT_TRUE(o.Modifier(Index(o, "actif")));
  EXPECT_EQ(o.ValeurEnTexte(Index(o, "actif")), "TRUE");
  // With no editor in place an enumerated option cannot be changed, and Modifier answers false.
  EXPECT_FALSE(o.Modifier(Index(o, "couleur")));
  IPtr<TEditeur> editeur(Nouveau<TEditeur>());
  o.Editeur = editeur.get();
  EXPECT_TRUE(o.Modifier(Index(o, "couleur")));
  EXPECT_EQ(editeur->titre, "Modification de couleur (TypeCouleur)");
  EXPECT_EQ(editeur->nombreNoms, 3u);
  EXPECT_EQ(o.ValeurEnTexte(Index(o, "couleur")), "Bleu");
  // Only ordinals 0 to 2 have a name, so 7 is shown as a number.
  o.Valeurs.DefinirValeur("couleur", ValeurPropDepuisInteger(7));
  EXPECT_EQ(o.ValeurEnTexte(Index(o, "couleur")), "7");
  o.Reinitialiser(Index(o, "couleur"));
  EXPECT_TRUE(o.EstValeurParDefaut(Index(o, "couleur")));
  // The editor is declared after the wrapper and so goes first; the link is cut before that.
  o.Editeur = nullptr;
}

TEST(OptionsWrapper, SavesLoadsAndKeepsADamagedFileAside) {
  TVariables v;
  TOptionsEssai o(v, "essai-fichier");
  EXPECT_EQ(o.NomFichierOptions(), CheminProgramme() + o.Nom + ".xml");
  o.Charger();  // no file: nothing
  o.Redeclarer();
  o.Valeurs.DefinirValeur("g.niveau", ValeurPropDepuisInteger(9));
  o.Valeurs.DefinirValeur("couleur", ValeurPropDepuisInteger(1));
  EXPECT_TRUE(o.Enregistrer());

  TVariables lues;
  // Same name and same process, hence the same file. Fresh variables prove that 9 and Vert come
  // from the file, while nom, left unchanged, comes back as "x".
  TOptionsEssai relu(lues, "essai-fichier");
  relu.Charger();
  EXPECT_EQ(lues.niveau, 9);
  EXPECT_EQ(lues.couleur, TypeCouleur::Vert);
  EXPECT_EQ(lues.nom, "x");

  // The unnamed stream is closed at the end of the statement, so the cut-off XML is on disk before
  // Charger opens it.
  std::ofstream(o.NomFichierOptions()) << "<Options><Integer nom=";
  TVariables intactes;
  intactes.niveau = 42;
  TOptionsEssai abime(intactes, "essai-fichier");
  abime.Charger();
  // A file that cannot be read leaves the variables as they were: 42 is neither replaced nor reset
  // to the default 4. The file itself is renamed with ".invalide" added.
  EXPECT_EQ(intactes.niveau, 42);
  EXPECT_FALSE(std::filesystem::exists(o.NomFichierOptions()));
  EXPECT_TRUE(std::filesystem::exists(o.NomFichierOptions() + ".invalide"));
  std::filesystem::remove(o.NomFichierOptions() + ".invalide");
}

TEST(OptionsWrapper, LibraryOptions) {
  TOptionsWrapperLibrairies o;
  EXPECT_EQ(o.NomFichierOptions(), CheminProgramme() + "Options librairies.xml");
  o.Redeclarer();
  EXPECT_EQ(o.Nombre(), 11);
  // The option's name is printed on failure, as the index alone would not tell which one moved.
  for (int32_t i = 0; i < o.Nombre(); ++i) EXPECT_TRUE(o.EstValeurParDefaut(i)) << o.NomOption(i);
  EXPECT_EQ(o.ValeurEnTexte(Index(o, "xi.IgnoreCheckCurrent")), "TRUE");
  EXPECT_EQ(o.ValeurEnTexte(Index(o, "resultatbase.profondeurpileappels")), "-1");
  EXPECT_FALSE(OptionsLibrairies.Debug);
}

}  // namespace
}  // namespace vt
