#pragma once
// The data-filtering frame of the general display page: filtering on or off
// for the logged-in user, and whose visibility preferences are in force,
// user groups first then users, each ticked while its preferences apply.
// A click on a row switches them; the lists are filtered again after each
// change.

#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/text/Textes.h"

class QLabel;

namespace vt {

class TQLSkinCheckBox;
class TQLSkinListe;

VT_TEXTE(EcrParametrePreferenceDonneesFiltrageDonnees, "Filtrage des données")
VT_TEXTE(EcrParametrePreferenceDonneesActiverFiltrageDonnees2, "Activer le filtrage")
VT_TEXTE(EcrParametrePreferenceDonneesActiverFiltrageDonnees3, "des données")
VT_TEXTE(EcrParametrePreferenceDonneesCommentaireFiltrageDonnees,
         "Les données rendues invisibles ne sont plus affichées dans les listes.")
VT_TEXTE(EcrParametrePreferenceDonneesCommentaireFiltrageDonnees2,
         "Cochez les groupes et les utilisateurs dont les préférences de visibilité s'appliquent.")
VT_TEXTE(EcrParametrePreferenceDonneesAfichagePersonnalise, "* : affichage personnalisé")
VT_TEXTE(EcrParametrePreferenceDonneesCommentaireFiltrageDonnees3, "Préférences de visibilité")

// One row: a user group (genre 0) or a user (genre 1) having a visibility entry.
struct TypeLigneFiltrage {
  uint8_t genre = 0;
  uint32_t numero = 0;
  std::string nom;
  bool actif = false;
  bool personnalise = false;
};

// The rows: every entry whose group (not a consultation group) or user
// still exists, groups first, then by name without regard to case.
std::vector<TypeLigneFiltrage> LignesFiltrage();
// Orders rows as the list shows them.
void TrierLignesFiltrage(std::vector<TypeLigneFiltrage>& lignes);

class TFicheReductionListe : public QWidget {
  Q_OBJECT
 public:
  explicit TFicheReductionListe(QWidget* parent = nullptr);
  TQLSkinCheckBox* CBRessourcesVisualisables() const { return filtrage_; }
  TQLSkinListe* ListeGroupesUtilisateurs() const { return liste_; }
  QLabel* LabelAffichagePersonnalise() const { return personnalise_; }
  const std::vector<TypeLigneFiltrage>& Lignes() const { return lignes_; }
  // A click on a data row (0 the first): its preferences switched.
  void BasculerLigne(int32_t rang);

 private:
  void Actualiser();
  TQLSkinCheckBox* filtrage_;
  TQLSkinListe* liste_;
  QLabel* personnalise_;
  std::vector<TypeLigneFiltrage> lignes_;
};

}  // namespace vt
