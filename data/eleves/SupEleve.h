#pragma once
// Students: identity, birth, address, telephones, e-mail, curriculum text,
// publication and SMS flags, the digest of the student's password and the
// user who owns the record. Two students never share surname, first name
// and birth date. Which classes, TD groups and options a student attends is
// the membership table's (SupRelationRessourceEleve.h).

#include <cstdint>
#include <string>

#include "base/users/MotDePasse.h"
#include "data/commun/TableEntite.h"

namespace vt {

inline const TChaineRessource SupAffEleveFeminin{"SupAffEleveFeminin", "Féminin"};
inline const TChaineRessource SupAffEleveMasculin{"SupAffEleveMasculin", "Masculin"};
inline const TChaineRessource SupAffEleveF{"SupAffEleveF", "F"};
inline const TChaineRessource SupAffEleveM{"SupAffEleveM", "M"};
inline const TChaineRessource SupAffEleveRedoublant{"SupAffEleveRedoublant", "Redoublant"};
inline const TChaineRessource SupAffEleveMajeur{"SupAffEleveMajeur", "Majeur"};
inline const TChaineRessource SupEleve_SupConstVrai{"SupConst/Vrai", "Vrai"};
inline const TChaineRessource SupEleve_SupConstFaux{"SupConst/Faux", "Faux"};
inline const TChaineRessource SupConstDestinataireSMS{"SupConstDestinataireSMS", "destinataire SMS"};

// The fields both records hold alike after the civility: the names and the
// postal address.
#define VT_CHAMPS_ELEVE_NOM_ADRESSE_ \
  TypeChaineCourte25 Nom;            \
  TypeChaineCourte25 NomJF;          \
  TypeChaineCourte25 Prenom;         \
  TypeChaineCourte<60> Adresse1;     \
  TypeChaineCourte<60> Adresse2;     \
  TypeChaineCourte5 CodePostal;

#pragma pack(push, 1)
struct TypeEleveStocke {
  uint32_t Ident;
  TypeChaineCourte80 Identifiant;
  uint32_t IdentCivilite;
  VT_CHAMPS_ELEVE_NOM_ADRESSE_
  uint32_t IdentLieu;
  TypeChaineCourte20 TelephoneFixe;
  TypeChaineCourte20 TelephonePortableIndicatif;
  TypeChaineCourte20 TelephonePortableNumero;
  TypeChaineCourte16 NumeroNational;
  double NaissanceDate;
  uint32_t NaissanceIdentLieu;
  uint32_t NaissanceIdentPays;
  uint8_t NaissanceSexe;  // 1 feminine
  uint8_t Redoublant;
  TypeChaineCourte<60> Cursus;
  uint32_t IdentModaliteAdmission;
  TypeChaineCourte<60> Email;
  uint8_t EstPublie;
  TypeMotDePasseCrypte MotDePasse;
  TypeLoginCrypte Proprietaire;
  uint8_t AvecReceptionSMS;
};
struct TypeEleveXi {
  uint32_t Position;
  uint32_t Ident;
  TypeChaineCourte80 Identifiant;
  uint32_t Civilite;  // record numbers from here on
  VT_CHAMPS_ELEVE_NOM_ADRESSE_
  uint32_t Lieu;
  TypeChaineCourte20 TelephoneFixe;
  TypeChaineCourte20 TelephonePortableIndicatif;
  TypeChaineCourte20 TelephonePortableNumero;
  TypeChaineCourte16 NumeroNational;
  double NaissanceDate;
  uint32_t NaissanceLieu;
  uint32_t NaissancePays;
  uint8_t NaissanceSexe;
  uint8_t Redoublant;
  TypeChaineCourte<60> Cursus;
  uint32_t ModaliteAdmission;
  TypeChaineCourte<60> Email;
  uint8_t Affiche;  // the student list's own flag; never stored
  uint8_t EstPublie;
  uint8_t Visible;  // for the current user; never stored
  TypeMotDePasseCrypte MotDePasse;
  TypeReferenceUtilisateur Proprietaire;
  uint8_t AvecReceptionSMS;
};
#pragma pack(pop)
static_assert(sizeof(TypeEleveStocke) == 577);
static_assert(offsetof(TypeEleveStocke, NaissanceDate) == 379 && offsetof(TypeEleveStocke, EstPublie) == 523 &&
              offsetof(TypeEleveStocke, Proprietaire) == 540);

enum : int32_t {
  IndexEleveNomPrenomDate = 3,  // unique
  IndexEleveVisible = 4,
  IndexEleveNumeroNational = 5,
  IndexEleveIdentifiant = 6,
  IndexEleveNomDate = 7,
  IndexEleveNomPrenom = 8,
  IndexEleveNaissance = 9,
  IndexEleveLieu = 10,
  IndexEleveModaliteAdmission = 11,
};

VT_POIGNEE_TABLE(XiEleve, TypeEleveXi, EleveCourant)

class TNetEleve : public TNetXiVT {
  VT_TABLE_XI(TNetEleve, TypeEleveStocke, TypeEleveXi, 11)
  VT_TABLE_XI_LECTEURS

  void AvantModification(uint8_t genre, uint32_t numero, const void* xi) override;
  void ApresModification(uint8_t genre, uint32_t numero) override;

 protected:
  TNetXi* TableDe(const char* donnee) const;
  // The default civility (the one with an empty name), 0 without one.
  uint32_t CiviliteParDefaut() const;
  // A reference of an older record: an IDENT or a file position; zero
  // allowed, a missing article silently 0.
  uint32_t ReferenceIdent(const char* donnee, uint32_t ident);
  uint32_t ReferencePosition(const char* donnee, uint32_t position);
};

// One older layout: its size and the offsets of its fields (0 where the
// layout does not hold the field, with what the reader puts instead).
struct TypeDispositionEleve;

class TNetEleveAncien : public TNetEleve {
  VT_CLASSE(TNetEleveAncien, TNetEleve)
 public:
  using TNetEleve::TNetEleve;
  uint32_t TailleEnregistrement() const override;
  IPtr<IResultat> EnregistrementVersXi(const void* stocke, void* xi, uint8_t genre) override;

 protected:
  virtual const TypeDispositionEleve& Disposition() const = 0;
};

#define VT_LECTEUR_ELEVE(Nom)                                     \
  class Nom : public TNetEleveAncien {                            \
    VT_CLASSE(Nom, TNetEleveAncien)                               \
   public:                                                        \
    using TNetEleveAncien::TNetEleveAncien;                       \
                                                                  \
   protected:                                                     \
    const TypeDispositionEleve& Disposition() const override;     \
  };
VT_LECTEUR_ELEVE(TNetEleveAvant4_0_0)
VT_LECTEUR_ELEVE(TNetEleveAvant4_0_5)
VT_LECTEUR_ELEVE(TNetEleveAvant4_0_9)
VT_LECTEUR_ELEVE(TNetEleveAvant5_0_9)
VT_LECTEUR_ELEVE(TNetEleveAvant7_0_0)
VT_LECTEUR_ELEVE(TNetEleveAvant7_0_2)
VT_LECTEUR_ELEVE(TNetEleveAvant7_0_5)
#undef VT_LECTEUR_ELEVE

// What the student table asks of the student visibility (installed by the
// membership unit): an entry made after a creation, removed before a
// deletion.
struct TypePortVisibiliteEleve {
  std::function<void(uint32_t eleve)> Initialiser;
  std::function<void(uint32_t eleve)> Supprimer;
};
void InstallerPortVisibiliteEleve(TypePortVisibiliteEleve port);
const TypePortVisibiliteEleve& PortVisibiliteEleve();

// Whether a student refers to article n of that data object (civility,
// place, country, admission mode).
bool EleveReferenceArticle(std::string_view reference, uint32_t numero);

void InitialiserEleve(TypeEleveXi& eleve);
VT_ROUTINES_POSITION(Eleve)
bool ChercherEleveParNomPrenomDateNaissance(const std::string& nom, const std::string& prenom, double date);
bool ChercherEleveParIdentifiant(const std::string& identifiant);
bool ChercherEleveParNomDateNaissance(const std::string& nom, double date);
bool ChercherEleveParNomPrenom(const std::string& nom, const std::string& prenom);
void ListeDesEleves(TCardinalDynArray& eleves);
uint32_t ElevesDeCivilite(uint32_t civilite, TCardinalDynArray& eleves);
uint32_t ElevesNesAuLieu(uint32_t lieu, TCardinalDynArray& eleves);
uint32_t ElevesNesDansLePays(uint32_t pays, TCardinalDynArray& eleves);
uint32_t ElevesDuLieu(uint32_t lieu, TCardinalDynArray& eleves);
uint32_t ElevesDeModaliteAdmission(uint32_t modalite, TCardinalDynArray& eleves);
uint32_t NombreEleves(int32_t mode);
bool ParcourirElevesSelonIndex(int32_t index, const TypeRoutineParcours& routine, void* donnees);
bool ParcourirElevesParNomPrenom(const std::string& nom, const std::string& prenom, const TypeRoutineParcours& routine,
                                 void* donnees);
bool ParcourirElevesNesLe(const std::string& nom, double date, const TypeRoutineParcours& routine, void* donnees);
uint32_t NombreElevesParNomPrenom(const std::string& nom, const std::string& prenom);
uint32_t NombreElevesNesLe(const std::string& nom, double date);
bool ModifierEleveCourantAffiche(bool affiche);

// Texts of the current student.
std::string NomEleveCourant();
std::string PrenomEleveCourant();
std::string NomJFEleveCourant();
std::string NomPrenomEleveCourant();
std::string PremierPrenomEleveCourant();
std::string IdentifiantEleveCourant();
std::string EmailEleveCourant();
std::string CiviliteEleveCourant();
std::string DateNaissanceEleveCourant();
std::string SexeEleveCourant(bool court);
std::string RedoublantEleveCourant(bool court);
std::string MajeurEleveCourant();
std::string DestinataireSMSEleveCourant(bool avecIndicatif, bool avecMarque);
std::string NumeroNationalEleveCourant();
std::string CursusEleveCourant();
std::string Adresse1EleveCourant();
std::string Adresse2EleveCourant();
std::string CodePostalEleveCourant();
std::string TelephoneFixeEleveCourant();
std::string IndicatifPortableEleveCourant();
std::string PortableEleveCourant();
// Labels of the referenced articles; empty when the article is absent.
std::string VilleEleveCourant();
std::string LieuNaissanceEleveCourant();
std::string PaysNaissanceEleveCourant();
std::string NationaliteEleveCourant();
std::string ModaliteAdmissionEleveCourant();
std::string ProprietaireEleveCourant();
bool EstPublieEleveCourant();
bool AvecReceptionSMSEleveCourant();
// Filtered walks of the whole table, each student current in turn; true stops.
bool ParcourirElevesDuLieu(uint32_t lieu, const TypeRoutineParcours& routine, void* donnees);
bool ParcourirElevesNesAuLieu(uint32_t lieu, const TypeRoutineParcours& routine, void* donnees);
bool ParcourirElevesNesDansLePays(uint32_t pays, const TypeRoutineParcours& routine, void* donnees);
bool ParcourirElevesDeModaliteAdmission(uint32_t modalite, const TypeRoutineParcours& routine, void* donnees);
// The same texts for a student given by number; empty for none.
std::string NomPrenomEleve(uint32_t eleve);
std::string NomEleve(uint32_t eleve);
std::string PrenomEleve(uint32_t eleve);
std::string CiviliteEleve(uint32_t eleve);
std::string DateNaissanceEleve(uint32_t eleve);
std::string IdentifiantEleve(uint32_t eleve);
std::string EmailEleve(uint32_t eleve);
std::string Adresse1Eleve(uint32_t eleve);
std::string Adresse2Eleve(uint32_t eleve);
std::string CodePostalEleve(uint32_t eleve);
std::string VilleEleve(uint32_t eleve);
std::string PortableEleve(uint32_t eleve);
std::string IndicatifPortableEleve(uint32_t eleve);

}  // namespace vt
