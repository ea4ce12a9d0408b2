#pragma once
// The columns of the module and cursus lists: code, name, family (with the
// family chooser in its title) and duration, each drawing from the element
// its screen made current and changing it through the screen.

#include <QPointer>
#include <QWidget>
#include <string>

#include "ui/lists/columns/ColonnesProduit.h"

namespace vt {

// What a module or cursus list screen answers its columns.
class TEcranListeElements {
 public:
  virtual ~TEcranListeElements() = default;
  // The element of the row the list's walk made current.
  virtual std::string Code() = 0;
  virtual std::string Nom() = 0;
  // A module without subject contribution; a cursus without module nor contribution.
  virtual bool ElementVide() = 0;
  virtual std::string LibelleSousFamilles() = 0;
  virtual uint32_t DureeCentiemes() = 0;
  // Makes the element of a data row current.
  virtual void AllerALaLigne(int32_t ligne) = 0;
  // Changes through the element's service; false when it refuses.
  virtual bool ModifierCode(const std::string& code) = 0;
  virtual bool ModifierNom(const std::string& nom) = 0;
  // A new element of that name: on success it is extracted, shown, the base
  // marked modified and the element made the screen's current one.
  virtual bool Creer(const std::string& nom) = 0;
  // The name typed in the creation row (50 characters at most).
  virtual std::string NomEnCreation() = 0;
  virtual bool EstColonneDeTri(int32_t numero) = 0;
  // The list of the current list kind and the current display refreshed.
  virtual void Actualiser() = 0;
  // The family title: the chooser and its label, the name of the family
  // chosen for the screen's kind (empty: none), and the chooser opened on a cell.
  virtual QWidget* LibelleFamille() = 0;
  virtual QWidget* ChoixFamille() = 0;
  virtual std::string NomFamilleChoisie() = 0;
  virtual bool ChoisirFamille(int32_t aCol, int32_t aRow, bool& continuer) = 0;
};

// Column numbers of the kind-2 list.
enum NumeroColonneModule : uint8_t { CM_Code = 1, CM_Libelle = 2, CM_Famille = 3, CM_Duree = 4 };

class TInfoColonneVTListeModule : public TInfoColonneVTClientGraphique {
 public:
  TInfoColonneVTListeModule(TEcranListeElements* ecran, bool modifiable, const QString& titre, int32_t largeur,
                            uint8_t numeroColonne);

  void DessinerCellule(int32_t aCol, int32_t aRow, const QRect& rect, TListKvdDrawState etat) override;
  void DessinerTitre(int32_t aCol, int32_t aRow, const QRect& rect, TListKvdDrawState etat) override;
  void DessinerLigneCreation(int32_t aCol, int32_t aRow, const QRect& rect, TListKvdDrawState etat) override;
  void Modifier(int32_t aCol, int32_t aRow, TypeToucheDeValidation& toucheFinale, bool& continuer) override;

  uint8_t NumeroColonne = 0;
  TypeDefinitionColonne Definition{};
  TEcranListeElements* Ecran = nullptr;

 protected:
  // A cursus creation leaves the walk's continuation as it came.
  virtual bool CreationContinue() const { return true; }

 private:
  void DessinerTitreFamille(int32_t aRow, QRect rect);
  void ModifierCellule();
  bool Saisir(int32_t aCol, int32_t aRow, QString& texte, int32_t longueur, TypeToucheDeValidation& toucheFinale);
};

class TInfoColonneVTListeCursus : public TInfoColonneVTListeModule {
 public:
  using TInfoColonneVTListeModule::TInfoColonneVTListeModule;

 protected:
  bool CreationContinue() const override { return false; }
};

// Hundredths of an hour as minutes, and minutes as the lists show a duration.
int32_t CentiemesVersMinutes(uint32_t centiemes);
QString MinutesVersTexte(int32_t minutes);

}  // namespace vt
