#pragma once
// The identity sheets of teachers and students without widgets: the rows of
// one sheet, the blank rows that start every sheet on a fresh page, the
// sheet's grid of seven weighted columns, the TD and option lines of a
// student and the document each page belongs to.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(EcrImpEleveFicheIdentIdentite, "Identité")
VT_TEXTE(EcrImpEleveFicheIdentScolarite, "Scolarité")
VT_TEXTE(EcrImpEleveFicheIdentCivilite, "Civilité")
VT_TEXTE(EcrImpEnseignantFicheIdentCivilite, "Civilité")
VT_TEXTE(EcrImpEleveFicheIdentNom, "Nom")
VT_TEXTE(EcrImpEleveFicheIdentNomJF, "Nom de jeune fille")
VT_TEXTE(EcrImpEleveFicheIdentPrenom, "Prénom")
VT_TEXTE(EcrImpEleveFicheIdentNationalite, "Nationalité")
VT_TEXTE(EcrImpEleveFicheIdentDateNaissance, "Date de naissance")
VT_TEXTE(EcrImpEleveFicheIdentSexe, "Sexe")
VT_TEXTE(EcrImpEleveFicheIdentLieuNaissance, "Lieu de naissance")
VT_TEXTE(EcrImpEleveFicheIdentNoNational, "N° national")
VT_TEXTE(EcrImpEleveFicheIdentEmail, "E-mail")
VT_TEXTE(EcrImpEleveFicheIdentAdresse, "Adresse")
VT_TEXTE(EcrImpEleveFicheIdentTelephone, "Téléphone")
VT_TEXTE(EcrImpEleveFicheIdentTelephonePortable, "Téléphone portable")
VT_TEXTE(EcrImpEleveFicheIdentDiplome, "Diplôme")
VT_TEXTE(EcrImpEleveFicheIdentTD, "TD")
VT_TEXTE(EcrImpEleveFicheIdentOptions, "Options")
VT_TEXTE(EcrImpEleveFicheIdentModaliteInscription, "Modalité d'inscription")
VT_TEXTE(EcrImpEleveFicheIdentCursus, "Cursus")

namespace fiches {

// Kinds of sheet rows. Labels and values come in pairs laid out alike:
// LabelLarge/ValeurLarge: A over grid columns 3 to 5, D over 6 to 7;
// LabelPaires/ValeurPaires: A over 3 to 4, C over 5 to 6, E in 7;
// LabelTrois/ValeurTrois: A in 3, B in 4, C over 5 to 6, E in 7;
// LabelNom/ValeurNom: A in 3, B over 4 to 5, D over 6 to 7.
enum TGenreLigne : uint8_t {
  Blanc = 0,
  TitreFiche = 1,
  TitreSection = 2,
  FinCadre = 3,
  LabelLarge = 4,
  LabelPaires = 5,
  LabelTrois = 6,
  LabelNom = 7,
  ValeurLarge = 8,
  ValeurPaires = 9,
  ValeurTrois = 10,
  ValeurNom = 11,
};
inline bool EstLabel(uint8_t g) { return g >= LabelLarge && g <= LabelNom; }
inline bool EstValeur(uint8_t g) { return g >= ValeurLarge && g <= ValeurNom; }

struct TLigneFiche {
  uint8_t Genre = Blanc;
  // The teacher or student whose sheet the row belongs to (blank rows
  // filling its last page included).
  uint32_t Ressource = 0;
  std::string Titre, A, B, C, D, E;
  bool AGras = true, DGras = true;
};

struct TIdentiteProfesseur {
  uint32_t Numero = 0;
  std::string Civilite, Nom, NomJeuneFille, Prenom, DateNaissance, Email, Adresse1, Adresse2, CodePostal, Ville,
      TelephoneFixe, TelephonePortable;
};

// A TD group or option of a student, with its diploma.
struct TGroupeEleve {
  uint32_t Diplome = 0;
  std::string NomDiplome, Partition, Nom;
  bool Lisible = true;  // a group that cannot be read ends the lines
};

struct TIdentiteEleve {
  uint32_t Numero = 0;
  bool Feminin = false, Redoublant = false;
  std::string Civilite, Nom, NomJeuneFille, PremierPrenom, Prenom, Nationalite, DateNaissance, Majeur, SexeLong,
      LieuNaissance, NumeroNational, Email, Adresse1, Adresse2, CodePostal, Ville, TelephoneFixe,
      TelephonePortable, Diplomes, Modalite, Cursus;
  std::vector<TGroupeEleve> TD, Options;  // each in increasing resource number
};

// Blank rows until the count is a multiple of the lines per page (carrying
// the last row's resource), so the next sheet starts a page.
void CompleterPage(std::vector<TLigneFiche>& lignes, int32_t lignesParPage);

// One teacher's sheet (then the page filled).
void AjouterFicheProfesseur(std::vector<TLigneFiche>& lignes, const TIdentiteProfesseur& p, int32_t lignesParPage);
// One student's sheet (then the page filled).
void AjouterFicheEleve(std::vector<TLigneFiche>& lignes, const TIdentiteEleve& e, int32_t lignesParPage);

// The TD (A) and option (D) lines: a bold heading for each new diploma,
// then "   <partition> TD" or "   option" in regular type; every group
// listed however long the other column runs.
std::vector<TLigneFiche> LignesTDOptions(const std::vector<TGroupeEleve>& td, const std::vector<TGroupeEleve>& options);

// Widths of the seven grid columns (tenths of a millimetre) for a printable
// width in millimetres: the weights 50, 50, 400, 300, 180, 430, 490 of 1900.
std::vector<int32_t> LargeursGrille(double largeurUtileMm);

// The document of page `page` (from 1): the resource of its first row, and
// whether the page starts a new document (page 1, or another resource than
// the previous page's). No row: resource 0 and no new document.
struct TDocumentPage {
  uint32_t Ressource = 0;
  bool Nouveau = false;
};
TDocumentPage DocumentDeLaPage(const std::vector<uint32_t>& ressourcesDesLignes, int32_t lignesParPage, int32_t page);

}  // namespace fiches
}  // namespace vt
