#pragma once
// What the resource list prints (teachers, groups, students, rooms,
// diplomas) share: a row of formatted cells by column identifier, one
// printable that draws the columns placed in the panel's layout editor from
// those rows (titles from the catalogue, texts, yes/no pictures that turn
// into texts in black and white, indents with a partition square, a site's
// colour, an access mark), the column manager offering the kind's columns,
// and the editor's title routine. The identity sheets' printable draws the
// sheets' rows on their grid of seven weighted columns.

#include <QFont>
#include <QString>
#include <array>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "database/services/TypesNoyau.h"
#include "foundation/text/Textes.h"
#include "printing/listes/FicheImpressionListe.h"
#include "printing/listes/FinDeRapport.h"
#include "printing/listes/GestionnaireColonnes.h"
#include "printing/listes/ImprimableOldListe.h"
#include "printing/listes/RapportListe.h"
#include "data/commun/TableEntite.h"
#include "data/ressources/TableRessources.h"
#include "printing/screens/kinds/rules/ColonnesRessourcesImprimees.h"
#include "printing/screens/kinds/rules/FichesIdentite.h"

class QFontMetrics;
class QPainter;
class QRect;

namespace vt {

// The long title of a catalogue column (list kind `sorte`), or its short one
// when the long one is wider than `largeur`; empty for an unknown column.
QString TitreCatalogue(uint8_t sorte, const std::string& id, int32_t largeur, const QFontMetrics& mesure);

// A column's title cell of a printed list, bold on silver: titre gives the
// title fitted within the cell's width less an "i" each side, measured in
// the bold font, which the painter keeps.
void EcrireTitreColonneImp(const TImprimableOldListe& imprimable, QPainter& p, const TRectImp& r,
                           const std::function<QString(int32_t largeur, const QFontMetrics& mesure)>& titre);

// A title cell of a print's column editor, on grey: the picture of that
// name centred (image given), else in bold the title that titre gives for
// the cell's font.
void DessinerTitreEditeurImpression(QPainter& p, const QRect& rect, const char* image,
                                    const std::function<QString(const QFontMetrics&)>& titre);

class TQLSkinListeParametrable;
class TQLSkinImprimanteListe;

// One printed cell, formatted when the run starts.
struct TCelluleImp {
  QString Texte;
  int32_t Format = 0;  // Qt alignment; 0: left
  uint32_t Couleur = 0;
  int32_t Style = 0;  // kStyleGras, kStyleItalique
  // A yes/no picture: drawn when Oui (in colour); in black and white the
  // text TexteNB, centred; an empty framed cell when not Oui.
  std::string Image;
  bool Oui = false;
  QString TexteNB;
  // The picture printed in black and white too, in grey levels.
  bool ImageEnGris = false;
  // The text starts that far right (tenths of a millimetre); with a square
  // of 1.5 mm of that colour in the indent when CarreCouleur is set.
  int32_t Retrait = 0;
  bool AvecCarre = false;
  uint32_t CarreCouleur = 0;
  // A site: a rectangle of its colour before the text (in colour).
  bool AvecSite = false;
  uint32_t CouleurSite = 0;
  // A mark in a 5-mm zone at the left, the text after it: a picture in
  // colour, a text in black and white.
  std::string ImageMarque;
  QString TexteMarqueNB;
};

struct TLigneRessourceImp {
  uint32_t Ressource = 0;
  std::map<std::string, TCelluleImp> Cellules;
};

// A cell drawn with the printable's kit: a picture or its black-and-white
// text, the marks at the left, the text; then the sides asked (TracerBordures).
void DessinerCelluleImp(TImprimableOldListe& imprimable, QPainter& p, const TRectImp& r, const TCelluleImp& c,
                        int32_t bordures);

// The list printable of the resource prints.
class TImprimableListeRessources : public TImprimableOldListe {
 public:
  TImprimableListeRessources(TRapport& rapport, TQLSkinListeParametrable& editeur, uint8_t sorte);

  std::vector<TLigneRessourceImp> Lignes;
  // Titles replaced by the screen (the family column's).
  std::map<std::string, QString> Titres;
  // Whether a column has a routine: others print nothing.
  std::function<bool(const std::string& identifiant)> AvecRoutine;
  // Title cells showing a picture in colour (the visible column).
  std::map<std::string, std::string> ImagesTitres;

  void DeclarerColonnes() override;
  void PositionnerArticle(int32_t numero) override { courante_ = numero; }

 private:
  void Dessiner(const std::string& id, uint16_t nature, const TRectImp& r, QPainter& p);
  void DessinerTitre(const std::string& id, const TRectImp& r, QPainter& p);
  TQLSkinListeParametrable& editeur_;
  uint8_t sorte_;
  int32_t courante_ = 0;
};

// The column manager of a resource list print.
class TGestionnaireColonnesRessources : public TGestionnaireColonnes {
 public:
  TGestionnaireColonnesRessources(TQLSkinTransfert* transfert, uint8_t sorte, TQLSkinListe* editeur,
                                  impressources::TListeImprimee liste, impressources::TConditionsColonnes conditions);
  bool EstDisponible(const TypeDefinitionColonne& c) const override;
  bool EstObligatoire(const TypeDefinitionColonne& c) const override;

 private:
  impressources::TListeImprimee liste_;
  impressources::TConditionsColonnes conditions_;
};

// The common screen of the resource list prints: report, printable, counts,
// the manager; the rows made by the kind.
// What sets one resource list screen apart from the others.
struct TDescriptionListeRessources {
  const char* Objet;
  uint8_t Sorte;  // of the columns' titles and settings
  impressources::TListeImprimee Liste;
  uint8_t GenreFamille;
  uint8_t GenreListe;  // counted by DecomptesDuGenreListe
  const TChaineRessource* TitreFenetre;
  const TChaineRessource* TitrePage;
  const char* ColonneFamille;  // "" without one
  const char* ColonneVisible;
};

class TFicheImpListeRessources : public TFicheImpressionOldListe {
  Q_OBJECT
 public:
  TImprimableListeRessources* Imprimable() const { return imprimable_; }
  bool Imprimer(int numeroBouton) override;
  // The rows of a data choice (0 selection, 1 extraction, 2 all).
  virtual std::vector<TLigneRessourceImp> Lignes(int choix) = 0;

 protected:
  // Refused when the list genre has nothing to print.
  TFicheImpListeRessources(QWidget* parent, const TDescriptionListeRessources& description);
  std::unique_ptr<TRapportListeVT> CreerRapport() override;
  void ApresChargement() override;
  // The three counts (selection, extraction, all).
  std::array<uint32_t, 3> Decomptes() const;
  // The family column's identifier, its title the family the lists show.
  std::string ColonneFamille;
  std::string ColonneVisible;
  // Columns offered without a drawing routine: they print nothing.
  std::set<std::string> SansRoutine;
  uint8_t Sorte;
  impressources::TListeImprimee Liste;
  uint8_t GenreFamille;
  uint8_t GenreListe;

 private:
  TImprimableListeRessources* imprimable_ = nullptr;
};

// A run of an old-list report: the wait window, the measure, the rows made
// by `remplir` (the resource table's position kept), the print; the wait
// window closed and the rows freed whatever happens. True when delivered.
template <class Imprimable, class Remplir>
bool ExecuterListeOld(TRapportOldListeVT& rapport, Imprimable& imprimable, int numeroBouton, Remplir remplir) {
  const TFinDeRapport fin{rapport, [&imprimable] { imprimable.Lignes.clear(); }};
  rapport.AfficherPatience(3);
  rapport.Mesurer();
  imprimable.Lignes.clear();
  {
    TPositionXi position(XiRessource);
    remplir();
  }
  return rapport.Imprimer(numeroBouton == 1, int32_t(imprimable.Lignes.size()));
}
// The font made `points` larger (or smaller), whether it is sized in points
// or in the device's pixels.
void ChangerTaillePolice(QFont& f, const QPainter& p, double points);
// The panel's three counts (selection, extraction, all), shown.
void FixerDecomptes(TQLSkinImprimanteListe& panneau, const std::array<uint32_t, 3>& n);

// ---- Shared row texts ----
// The three counts (selection, extraction, all) of a list genre (3
// teachers, 4 diplomas, 5 students, 6 groups, 7 rooms).
inline constexpr uint8_t kGenreListeEleves = 5;
std::array<uint32_t, 3> DecomptesDuGenreListe(uint8_t genreListe);
// The three counts (selection, extraction, all) of a resource genre's data,
// each the total of its counters.
std::array<uint32_t, 3> DecomptesDuGenreRessource(uint8_t genreRessource);
// The document a page opens in a print of one document a resource, given
// the resource of each row (0 none): its name the resource's key (empty for
// none), true when the page starts a new document.
bool NomDocumentDesRessources(const std::vector<uint32_t>& ressources, int32_t lignesParPage, int32_t page,
                              std::string& nom);
template <class Lignes, class RessourceDe>
bool NomDocumentDesLignes(const Lignes& lignes, RessourceDe ressourceDe, int32_t lignesParPage, int32_t page,
                          std::string& nom) {
  std::vector<uint32_t> ressources;
  ressources.reserve(lignes.size());
  for (const auto& l : lignes) ressources.push_back(ressourceDe(l));
  return NomDocumentDesRessources(ressources, lignesParPage, page, nom);
}
// One row a resource of the kind's list for a data choice, in the order of
// the print's criterion of the list, made on the resource current.
std::vector<TLigneRessourceImp> LignesDesRessources(TypeGenreRessource genre, int choix,
                                                    const std::function<TLigneRessourceImp(uint32_t)>& ligne);
// The conditions of the offered columns for the user and the base.
impressources::TConditionsColonnes ConditionsColonnesCourantes();
// The family the lists show for a family genre (its place from 1, 0 none)
// and its name (empty without one).
uint32_t FamilleAfficheeImp(uint8_t genreFamille);
QString NomFamilleAfficheeImp(uint8_t genreFamille);
// The current resource's rubrics in that family, joined by ", ".
QString RubriquesRessourceCourante(uint32_t rangFamille, uint8_t genreFamille);
// The occupation of a resource over the year or the user's period, in the
// user's form, from its record read after its volumes were computed
// (RecalculerVolumesRessource).
QString TexteOccupationImp(uint32_t ressource, const TypeRessourceXi& r, bool annee);
// That record: the resource's volumes computed again, then the resource
// read, the resource table's cursor left on it.
TypeRessourceXi VolumesRessourceImp(uint32_t ressource);
// The main window's current display is the presence display.
bool AffichagePresence();
// A yes/no picture cell.
TCelluleImp CelluleImage(const char* image, bool oui, const QString& texteNB);
TCelluleImp CelluleTexte(const QString& texte, int32_t format = 0);

// ---- Identity sheets ----
class TImprimableFichesIdentite : public TImprimableOldListe {
 public:
  explicit TImprimableFichesIdentite(TRapport& rapport);
  std::vector<fiches::TLigneFiche> Lignes;
  // Names a resource's document (a teacher's or a student's key).
  std::function<std::string(uint32_t ressource)> NommerDocument;

  void DeclarerColonnes() override;
  void PositionnerArticle(int32_t numero) override { courante_ = numero; }
  bool NomDocument(int32_t page, std::string& nom) override;

 private:
  void Dessiner(int32_t colonne, int32_t ligne, uint16_t nature, const TRectImp& r, QPainter& p);
  int32_t courante_ = 0;
};

// The identity sheets' screen: one sheet a resource, each a document.
class TFicheImpFichesIdentite : public TFicheImpressionOldListe {
  Q_OBJECT
 public:
  TImprimableFichesIdentite* Imprimable() const { return imprimable_; }
  bool Imprimer(int numeroBouton) override;

 protected:
  explicit TFicheImpFichesIdentite(QWidget* parent);
  std::unique_ptr<TRapportListeVT> CreerRapport() override;
  void ApresChargement() override;
  virtual std::array<uint32_t, 3> Decomptes() = 0;
  // The sheets of a data choice, L lines a page.
  virtual void AjouterFiches(int choix, int32_t lignesParPage, std::vector<fiches::TLigneFiche>& lignes) = 0;
  virtual std::string NomDocumentDe(uint32_t ressource) = 0;
  std::string TitreDocument;

 private:
  TImprimableFichesIdentite* imprimable_ = nullptr;
};

// Registers every resource list and sheet print with the print definitions.
void EnregistrerImpressionsRessources();

}  // namespace vt
