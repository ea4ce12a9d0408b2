#pragma once
// Subjects: what a course teaches, with its code, label, exchange identifier,
// full name, colour, coefficient, daily and weekly maxima, publication and
// printing flags and owner. The subject with an empty code and label is the
// default one. Besides the stored fields the in-memory record holds display
// state (sort key, extracted and visible flags) that is never written.

#include <cstdint>
#include <string>

#include "data/commun/TableEntite.h"
#include "database/verification/VerificationArticles.h"

namespace vt {

VT_TEXTE(SupMatiereMatiereAPreciser, "Matière à preciser")
inline const TChaineRessource SupMatiereReservationSalles{"SupMatiereRéservationSalles", "Réservation de salles"};
VT_TEXTE(SupMatiere_RS_BooleenIncorrect_D,
         "La matière n°%d a un champ de type booléen dont l'ORD ne vaut ni 0 ni 1.")

#pragma pack(push, 1)
struct TypeMatiereStocke {
  uint32_t Ident;
  TypeChaineCourte16 Code;
  TypeChaineCourte80 Identifiant;
  TypeChaineCourte30 Libelle;
  TypeChaineCourte<65> NomComplet;
  uint32_t Couleur;
  uint32_t Coefficient;
  uint32_t MaxHeuresJour;    // places of the grid, 0: none
  uint32_t MaxHeuresHebdo;   // places of the grid, 0: none
  uint8_t EstPublie;
  uint8_t NonImprimable;
  TypeLoginCrypte Proprietaire;
};
struct TypeMatiereXi {
  uint32_t Position;
  uint32_t Ident;
  TypeChaineCourte16 Code;
  TypeChaineCourte80 Identifiant;
  TypeChaineCourte30 Libelle;
  TypeChaineCourte<65> NomComplet;
  uint32_t Coefficient;
  uint32_t MaxHeuresJour;
  uint32_t MaxHeuresHebdo;
  uint32_t Couleur;
  int32_t CleTri;       // in memory: the subject list's current sort
  uint8_t EstPublie;
  uint8_t NonImprimable;
  uint8_t Extrait;      // in memory: in the current extraction
  uint8_t Visible;      // in memory: shown to the current user
  TypeReferenceUtilisateur Proprietaire;
};
#pragma pack(pop)
static_assert(sizeof(TypeMatiereStocke) == 253 && offsetof(TypeMatiereStocke, Couleur) == 199 &&
              offsetof(TypeMatiereStocke, Proprietaire) == 217);

// Sorts before every other sort key.
inline constexpr int32_t CleTriMinimale = -2147483647;
enum : int32_t {
  IndexMatiereLibelleCode = 3,
  IndexMatiereCodeLibelle = 4,
  IndexMatiereAffichage = 5,
  IndexMatiereTri = 6,
  IndexMatiereNomComplet = 7,
  IndexMatiereVisibleLibelle = 8,
  IndexMatiereIdentifiant = 9,
  IndexMatiereProprietaire = 10,
};

VT_POIGNEE_TABLE(XiMatiere, TypeMatiereXi, MatiereCourante)

class TNetMatiere : public TNetXiVT {
  VT_TABLE_XI(TNetMatiere, TypeMatiereStocke, TypeMatiereXi, 10)
  VT_TABLE_XI_LECTEURS

  void Vider() override;
  VT_TABLE_XI_DEFAUTS(TypeMatiereXi)
  void AvantModification(uint8_t genre, uint32_t numero, const void* xi) override;
  void ApresModification(uint8_t genre, uint32_t numero) override;

 protected:
  // What every conversion does after the fields: the display flags of a
  // record read or created, and the maxima of a base being converted to a
  // new grid.
  void CompleterConversion(TypeMatiereXi& matiere, uint8_t genre);
};

// The older layouts: where each field lies, and what becomes of the
// coefficient (multiplied by 100 before 4.0.6).
struct TypeDispositionMatiere {
  uint32_t taille;
  int32_t code, identifiant, libelle, nomComplet, couleur, coefficient, maxJour, maxHebdo, estPublie,
      nonImprimable, proprietaire, ident;  // -1: absent
  uint32_t largeurProprietaire;
  uint32_t facteurCoefficient;
};

class TNetMatiereAncienne : public TNetMatiere {
  VT_LECTEUR_ANCIEN(TNetMatiereAncienne, TNetMatiere, Disposition().taille)
  virtual const TypeDispositionMatiere& Disposition() const = 0;
};

#define VT_LECTEUR_MATIERE(Nom)                                       \
  class Nom : public TNetMatiereAncienne {                            \
    VT_CLASSE(Nom, TNetMatiereAncienne)                               \
   public:                                                            \
    using TNetMatiereAncienne::TNetMatiereAncienne;                   \
    const TypeDispositionMatiere& Disposition() const override;      \
  };
VT_LECTEUR_MATIERE(TNetMatiereAvant4_0_5)
VT_LECTEUR_MATIERE(TNetMatiereAvant4_0_6)
VT_LECTEUR_MATIERE(TNetMatiereAvant4_0_9)
VT_LECTEUR_MATIERE(TNetMatiereAvant4_0_99)
VT_LECTEUR_MATIERE(TNetMatiereAvant5_0_99)
VT_LECTEUR_MATIERE(TNetMatiereAvant7_0_0)
#undef VT_LECTEUR_MATIERE

// The boolean bytes of a subject must be 0 or 1; the correction sets every
// other value to 1.
VT_CLASSE_VERIFICATEUR_CORRIGEANT(TVerificateurMatiereBoolean, TVerificationArticle)

class TMatiere : public TClasseNonInstanciable {
  VT_CLASSE(TMatiere, TClasseNonInstanciable)
 public:
  static bool Lire(uint32_t numero, TypeMatiereXi& matiere);
  static bool LireArticle(uint32_t numero, TypeMatiereXi& matiere) { return Lire(numero, matiere); }
  static bool Existe(uint32_t numero);
};

void InitialiserMatiere(TypeMatiereXi& matiere);
VT_ROUTINES_POSITION(Matiere)
bool ChercherMatiereParDefaut();
uint32_t NumeroMatiereParDefaut();
void CreerMatiereParDefautSiAbsente();
bool ChercherMatiereParCodeEtLibelle(const std::string& code, const std::string& libelle);
bool ChercherMatiereParIdentifiant(const std::string& identifiant);
uint32_t NumeroMatiereDeLibelle(const std::string& libelle, uint32_t numeroParDefaut);
uint32_t ListerMatieres(TCardinalDynArray& numeros);
bool ParcourirMatieres(const TypeRoutineParcours& routine, void* pointeur);
uint32_t NombreMatieres(int32_t mode);
bool MatiereCouranteUtilisee();
bool MatiereUtilisee(uint32_t numero);
bool ParcourirCoursDeLaMatiereCourante(const TypeRoutineParcours& routine, void* argument);
uint32_t NombreMatieresAvecApports(const TCardinalDynArray& numeros);
bool MatiereCouranteNonImprimable();
bool MatiereCourantePubliee();
bool MatiereNonImprimable(uint32_t numero);
// The subjects incompatible with n (the incompatibility table's unit).
void MatieresIncompatiblesAvec(uint32_t numero, TCardinalDynArray& numeros);
void TexteMatiereCourante(bool avecCode, bool avecLibelle, bool avecNomComplet, const std::string& separateur,
                          std::string& texte);
void TexteMatiere(uint32_t numero, bool avecCode, bool avecLibelle, bool avecNomComplet,
                  const std::string& separateur, std::string& texte);
std::string TexteMatiereAPreciser();
std::string TexteReservationSalles();

}  // namespace vt
