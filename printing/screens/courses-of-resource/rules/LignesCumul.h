#pragma once
// The cumulated course list without widgets: its options, its printed rows
// built from the lines of the courses-of-a-resource list (levels resource,
// type or family, subject or other resources, course, occurrence), cut into
// pages of a fixed number of rows, one resource per page when asked or when
// the output makes one document per resource; its columns and their widths,
// its header rows and the default texts of its mails.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/text/Textes.h"
#include "printing/screens/courses-of-resource/rules/ModeleCoursDeRessource.h"

namespace vt {

class TOptionsEmail;

VT_TEXTE(EcrImpCoursDeRessourceListeDesCours, "Liste des cours")

namespace coursressource {

class TOptionsCumul : public TOptionsCoursDeRessource {
 public:
  uint8_t TriListe = 1;  // 0 chronological, 1 by cumulation
  bool AvecUneRessourceParPage = true;
  bool LieesAvantMatiere = false;  // set by the screen from the display
  int32_t NiveauCumul = 0;         // deepest level printed, set by the screen
  bool AvecColSalle = true;
  bool AvecColPonderation = false;
  bool AvecColTotalOcc = false;
  bool AvecColApport = false;
  bool AvecColCursus = false;
  bool AvecCumulDetailComposante = false;

  void Charger(const TProprietes& p) override;
  void Sauver(TProprietes& p) const override;
};

// Nature of a printed row.
inline constexpr uint8_t kCumulVide = 0, kCumulLigne = 1, kCumulComposante = 2, kCumulFinBloc = 3;

struct TypeImpressionCumul {
  int32_t Numero = 0;
  uint32_t Ressource = 0;
  int32_t GenreRessource = 0;
  int32_t Niveau = 0;
  uint8_t Nature = kCumulVide;
  uint8_t Etat = 0;
  uint32_t CouleurPlace = 0;          // $BBGGRR
  uint32_t CouleurFamille = 0xFFFFFF;
  bool RessourceChangee = false;
  bool AvecAlerte = false;
  std::string SousTitre, LibelleRessource, LibelleLiees, LibelleSalles, LibelleMatiere, LibelleFamille, LibellePlace,
      LibelleDuree, LibellePonderation, LibelleTotal, LibelleApport, LibelleEcart, LibelleDetail,
      LibelleDetailRegroupement;
};

// One line of the courses-of-a-resource list, its texts written as the
// display writes them.
struct TLigneCumulSource {
  int32_t Niveau = 4;
  uint32_t Ressource = 0;
  uint8_t Etat = 0;
  bool HorsDecompte = false;
  bool Prevue = false;  // from the cursus or the expected service, not from courses
  bool AvecCours = false;
  bool Placee = false;
  bool Mobile = false;
  bool Ferie = false;  // the occurrence falls on a public holiday
  uint32_t CouleurFamille = 0xFFFFFF;
  bool ApportPositif = false;
  bool EcartNul = true;
  std::string LibelleRessources, LibelleEtudiants, LibelleFamille, LibelleMatiere, LibelleLiees, LibelleSalles,
      TexteDuree, TexteDate, TexteSemaine, TextePonderation, TexteTotal, TexteApport, TexteEcart;
  std::vector<uint32_t> Groupes;  // the groups among the line's resources
};

// What the builder asks of the program.
struct TSourceCumul {
  // The lines of these resources, in the order of the options' sort.
  std::function<std::vector<TLigneCumulSource>(const std::vector<uint32_t>& ressources)> Lignes;
  // Whether the resource is in its table; unset: all are.
  std::function<bool(uint32_t ressource)> Existe;
  // Whether the mail (passe 0) or the paper copies (passe 1) take the
  // teacher; unset: all.
  std::function<bool(uint32_t ressource, int32_t passe)> Retenue;
  // A group's name, then " : " and its components' names when it has any.
  std::function<std::string(uint32_t groupe)> TexteComposantes;
};

class TConstructeurCumul : public TConstructeurLignes<TypeImpressionCumul> {
 public:
  TConstructeurCumul(TOptionsCumul& options, uint8_t genre, TSourceCumul source)
      : options_(options), genre_(genre), source_(std::move(source)) {}

  void AjouterLignesVides(int32_t n) override;
  TClePage CleDePage(int32_t page) const;
  // Every row of every resource; the option of one resource per page is
  // forced for a mail or its paper copies and put back on every way out.
  void Construire(int32_t passe, const std::vector<uint32_t>& ressources, int32_t lignesParPage);

 private:
  void Batir(const std::vector<uint32_t>& ressources);

  TOptionsCumul& options_;
  uint8_t genre_;
  TSourceCumul source_;
  std::string aucun_;
};

// Column kinds: 0 resource, 1 other resources, 2 type or family, 3 subject,
// 4 rooms, 5 state, 6 place, 7 duration, 8 weighting, 9 total, 10
// contribution or cursus, 11 gap. Paper runs (modeSortie 1) name the
// resource in a column; mails under the title.
std::vector<int32_t> ColonnesCumul(const TOptionsCumul& o, uint8_t genre, uint8_t modeSortie);
int32_t PoidsColonneCumul(int32_t colonne);
// The widths (tenths of a millimetre) over that printable width.
std::vector<int32_t> LargeursCumul(const std::vector<int32_t>& colonnes, int32_t largeurMm);
// Header rows: the two rows of column titles, the period header, two more
// rows for the resource under the title in a mail or its copies.
int32_t LignesEnteteCumul(const TOptionsCumul& o, int32_t passe);
// How far above the first header row the period header goes, in rows (times 2).
int32_t DemiLignesEntetePeriodeCumul(const TOptionsCumul& o, bool enteteDateOuPage);

// The mail texts and recipients: teachers only.
void TextesEmailCumul(TOptionsEmail& o, uint8_t genre);

}  // namespace coursressource
}  // namespace vt
