/*
 * Turns a stored word of display flags into a column of check boxes and radio buttons, and turns
 * each click back into a word. The constructor builds the controls for the kind of frame, reads
 * the word through the ports and sets the controls before connecting them. A click then goes
 * through Cliquer or straight to Ecrire, which gathers the ticked bits with Coches, lets MotChamps
 * merge them with the word read afresh, and hands the result to the ports. MotChamps depends on
 * its arguments alone, so the rules on bits can be followed there without any widget.
 */
#include "screens/planning/affichage/ChampsAffichage.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/parametres/ParametresUtilisateur.h"
#include "foundation/text/Textes.h"
#include "screens/planning/affichage/OrdreAffichage.h"
#include "ui/lists/labels/FormatsAffichage.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace {

const TChaineRessource TexteCouleurChamp{"SupConstCouleur1", "Couleur"};
const TChaineRessource TCode{"SupConstCode", "Code"};
const TChaineRessource TLibelle{"SupConstLibelle", "Libellé"};
const TChaineRessource TLibelleLong{"SupConstLibellé_long3", "Libellé long"};
const TChaineRessource TNom{"SupConstNom", "Nom"};
const TChaineRessource TSite{"SupConstSite1", "Site"};
const TChaineRessource TCivilite{"SupConstCivilité2", "Civilité"};
const TChaineRessource TPrenom{"SupConstPrénom2", "Prénom"};
const TChaineRessource TNomProf{"SupConstNomProf", "Nom"};
const TChaineRessource TInitiale{"EcrParametresListeEtudiantsInitialeDuPrenom", "Initiale du prénom"};
const TChaineRessource TPrenomComplet{"EcrChoixChampsAffichagePrenomComplet", "Prénom complet"};
const TChaineRessource TMajuscule{"EcrParametresListeEtudiantsEnMajuscule", "En majuscules"};
const TChaineRessource TDipPart{"EcrParametresListeClassesDiplomePartitionTDOpt", "Diplôme, partition et TD/option"};
const TChaineRessource TDip{"EcrParametresListeClassesDiplomeTDOpt", "Diplôme et TD/option"};
const TChaineRessource TTdOptFiche{"SupConstTd/option4", "TD/option"};
const TChaineRessource TTdOpt{"EcrParametresListeClassesTDOpt", "TD/option seul"};

// The PAI_ values are bit positions, not masks: a value of 3 gives 1u << 3 = 8. They must stay
// below 32.
constexpr uint32_t B(TypeParametreAffichage p) { return 1u << p; }

constexpr uint32_t MasqueMatieres = B(PAI_Couleur) | B(PAI_Code) | B(PAI_Nom) | B(PAI_LibelleLong);
constexpr uint32_t MasqueSalles = B(PAI_Code) | B(PAI_Nom) | B(PAI_LibelleLong) | B(PAI_Site);
constexpr uint32_t MasqueEnseignants = B(PAI_Civilite) | B(PAI_Code) | B(PAI_Prenom) | B(PAI_Nom) |
                                       B(PAI_InitialeDuPrenom) | B(PAI_PrenomComplet) | B(PAI_EnMajuscule);
// Bits 7 to 11. In the TD/option frame a ticked bit outside this range is dropped by MotChamps, so
// a new piece there needs this mask widened.
constexpr uint32_t MasqueTDOptions = 0xF80;
constexpr uint32_t MasquePromotions = B(PAI_CodeDiplome) | B(PAI_NomDiplome) | B(PAI_LibelleLongDiplome);

}  // namespace

TPortsChampsAffichage& PortsChampsAffichage() {
  // Built at the first call and kept for the whole run; the reference returned lets a caller
  // replace either function, and frames already open use the new one at their next access.
  static TPortsChampsAffichage ports = [] {
    TPortsChampsAffichage p;
    p.Lire = [](TypeCategorieRessource c, TypeGenreAffichage g) {
      return FormatAffichageGenre(ParametresUtilisateur().EtatListes(), uint8_t(c), g);
    };
    p.Ecrire = [](TypeCategorieRessource c, TypeGenreAffichage g, uint32_t mot) {
      return SetFormatAffichageGenre(ParametresUtilisateur().EtatListes(), c, g, mot);
    };
    return p;
  }();
  return ports;
}

uint32_t MotChamps(SorteChampsAffichage sorte, TypeCategorieRessource categorie, uint32_t ancien, uint32_t coches) {
  switch (sorte) {
    // The word is rebuilt from the ticks alone here: bits of the old word outside the mask are
    // cleared, unlike in the cases that use ancien.
    case SorteChampsAffichage::Matieres: return coches & MasqueMatieres;
    case SorteChampsAffichage::Salles: return coches & MasqueSalles;
    case SorteChampsAffichage::Enseignants:
    case SorteChampsAffichage::Etudiants: {
      // Always exactly one of the two first-name forms.
      uint32_t mot = coches & MasqueEnseignants & ~B(PAI_PrenomComplet);
      // With both forms ticked the initial wins, since the full form was masked out above; with
      // neither, the full form is added.
      if (!(mot & B(PAI_InitialeDuPrenom))) mot |= B(PAI_PrenomComplet);
      return mot;
    }
    // From 0x103 stored and 0x080 ticked: 0x103 without bits 7 to 11 is 0x003, and the ticked bit
    // makes 0x083.
    case SorteChampsAffichage::TDOptions: return (ancien & ~MasqueTDOptions) | (coches & MasqueTDOptions);
    case SorteChampsAffichage::Promotions:
      // For one place of display, diplomas share a single word between this frame and the
      // TD/option frame, so the bits of the other must survive.
      if (categorie == CR_Diplomes) return (ancien & ~MasquePromotions) | (coches & MasquePromotions);
      return coches & (B(PAI_Code) | B(PAI_Nom) | B(PAI_LibelleLong));
    case SorteChampsAffichage::CodeNom:
      if (categorie == CR_Diplomes) {
        const uint32_t masque = B(PAI_CodeDiplome) | B(PAI_NomDiplome);
        return (ancien & ~masque) | (coches & masque);
      }
      return coches & (B(PAI_Code) | B(PAI_Nom));
  }
  return ancien;
}

TFicheChoixChampsAffichage::TFicheChoixChampsAffichage(QWidget* parent, SorteChampsAffichage sorte,
                                                       TypeGenreAffichage genre, TypeCategorieRessource categorie)
    : QWidget(parent), sorte_(sorte), genre_(genre), categorie_(categorie) {
  setObjectName("FicheChoixChampsAffichage");
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(2);
  auto ajouter = [&](const char* nom, const TChaineRessource& texte, uint32_t bits, bool requise) {
    auto* c = new QCheckBox(Q(texte), this);
    c->setObjectName(nom);
    l->addWidget(c);
    champs_.push_back({c, bits, requise});
  };
  // The radio buttons have the same parent, so Qt keeps them exclusive. Their position in radios_
  // matters: the initial state below picks them by index.
  auto radio = [&](const char* nom, const TChaineRessource& texte, uint32_t bits) {
    auto* r = new QRadioButton(Q(texte), this);
    r->setObjectName(nom);
    l->addWidget(r);
    radios_.emplace_back(r, bits);
  };
  switch (sorte) {
    case SorteChampsAffichage::Matieres:
      ajouter("cbChCouleur", TexteCouleurChamp, B(PAI_Couleur), true);
      ajouter("cbChCode", TCode, B(PAI_Code), true);
      ajouter("cbChLibelle", TLibelle, B(PAI_Nom), true);
      ajouter("cbChLibelleLong", TLibelleLong, B(PAI_LibelleLong), true);
      break;
    case SorteChampsAffichage::Salles:
      ajouter("cbChampsAffichageCode", TCode, B(PAI_Code), true);
      ajouter("cbChampsAffichageNom", TNom, B(PAI_Nom), true);
      ajouter("cbChampsAffichageLibelleLong", TLibelleLong, B(PAI_LibelleLong), true);
      ajouter("cbChampsAffichageSite", TSite, B(PAI_Site), false);
      // Without sites the box is hidden and its bit written 0.
      champs_.back().caseACocher->setVisible(SitesAffiches() == 1);
      break;
    case SorteChampsAffichage::TDOptions:
      radio("rbDipPartTdOpt", TDipPart, B(PAI_Diplome) | B(PAI_Partition));
      radio("rbDiplomeTdOpt", TDip, B(PAI_Diplome));
      // No bit of its own: this choice is the absence of both the diploma and the partition bits.
      radio("rbTDOpt", genre == GA_FicheCours ? TTdOptFiche : TTdOpt, 0);
      ajouter("cbChCodeTD", TCode, B(PAI_CodeTDOpt), true);
      ajouter("cbChNomTD", TNom, B(PAI_NomTDOpt), true);
      ajouter("cbChLibelleLongTd", TLibelleLong, B(PAI_LibelleLongTDOpt), true);
      break;
    case SorteChampsAffichage::Enseignants:
    case SorteChampsAffichage::Etudiants:
      ajouter("cbChCivilite", TCivilite, B(PAI_Civilite), false);
      if (sorte == SorteChampsAffichage::Enseignants) ajouter("cbChCode", TCode, B(PAI_Code), true);
      ajouter("cbChPrenom", TPrenom, B(PAI_Prenom), true);
      radio("rbInitialePrenom", TInitiale, B(PAI_InitialeDuPrenom));
      radio("rbPrenomComplet", TPrenomComplet, B(PAI_PrenomComplet));
      ajouter("cbChNom", TNomProf, B(PAI_Nom), true);
      ajouter("cbChEnMajuscule", TMajuscule, B(PAI_EnMajuscule), false);
      break;
    case SorteChampsAffichage::Promotions: {
      const bool diplomes = categorie == CR_Diplomes;
      ajouter("cbChAffCode", TCode, diplomes ? B(PAI_CodeDiplome) : B(PAI_Code), true);
      ajouter("cbChAffNom", TNom, diplomes ? B(PAI_NomDiplome) : B(PAI_Nom), true);
      ajouter("cbChLibelleLong", TLibelleLong, diplomes ? B(PAI_LibelleLongDiplome) : B(PAI_LibelleLong), true);
      break;
    }
    case SorteChampsAffichage::CodeNom: {
      const bool diplomes = categorie == CR_Diplomes;
      ajouter("cbChAffCode", TCode, diplomes ? B(PAI_CodeDiplome) : B(PAI_Code), true);
      ajouter("cbChAffNom", TNom, diplomes ? B(PAI_NomDiplome) : B(PAI_Nom), true);
      break;
    }
  }
  // The boxes show the word read, without running their handlers.
  const uint32_t mot = PortsChampsAffichage().Lire ? PortsChampsAffichage().Lire(categorie_, genre_) : 0;
  for (const Champ& c : champs_) c.caseACocher->setChecked((mot & c.bits) == c.bits);
  if (sorte == SorteChampsAffichage::TDOptions) {
    const uint32_t dp = B(PAI_Diplome) | B(PAI_Partition);
    // Both bits are tested first, because the diploma bit alone would also match a word that has
    // both. A word with only the partition bit falls to the third button.
    radios_[(mot & dp) == dp ? 0 : (mot & B(PAI_Diplome)) ? 1 : 2].first->setChecked(true);
  } else if (sorte == SorteChampsAffichage::Enseignants || sorte == SorteChampsAffichage::Etudiants) {
    radios_[(mot & B(PAI_InitialeDuPrenom)) ? 0 : 1].first->setChecked(true);
  }
  for (const Champ& c : champs_) {
    QCheckBox* caseACocher = c.caseACocher;
    // The clicked signal comes from the user, not from setChecked, so the tick that Cliquer puts
    // back does not call it again.
    connect(caseACocher, &QCheckBox::clicked, this, [this, caseACocher] { Cliquer(caseACocher); });
  }
  for (const auto& [r, bits] : radios_) connect(r, &QRadioButton::clicked, this, [this] { Ecrire(); });
  MettreAJourActivation();
}

QCheckBox* TFicheChoixChampsAffichage::Case(const char* nom) const { return findChild<QCheckBox*>(nom); }
QRadioButton* TFicheChoixChampsAffichage::Radio(const char* nom) const { return findChild<QRadioButton*>(nom); }

uint32_t TFicheChoixChampsAffichage::Coches() const {
  uint32_t coches = 0;
  // The hidden site box may still be ticked from the stored word, so its bit has to be left out
  // explicitly.
  const bool sansSites = sorte_ == SorteChampsAffichage::Salles && SitesAffiches() == 0;
  for (const Champ& c : champs_)
    if (c.caseACocher->isChecked() && !(sansSites && c.bits == B(PAI_Site))) coches |= c.bits;
  for (const auto& [r, bits] : radios_)
    if (r->isChecked()) coches |= bits;
  return coches;
}

// The box has already changed state when this runs. In a room frame with only the code ticked,
// unticking it leaves no required box, so it is ticked again and the code bit is written as
// before.
void TFicheChoixChampsAffichage::Cliquer(QCheckBox* clique) {
  bool requiseCochee = false;
  for (const Champ& c : champs_) requiseCochee |= c.requise && c.caseACocher->isChecked();
  if (!requiseCochee) clique->setChecked(true);
  MettreAJourActivation();
  Ecrire();
}

void TFicheChoixChampsAffichage::MettreAJourActivation() {
  // Only these two frames own the boxes looked up below; in the others Case would return null.
  if (sorte_ != SorteChampsAffichage::Enseignants && sorte_ != SorteChampsAffichage::Etudiants) return;
  const bool prenom = Case("cbChPrenom")->isChecked();
  // A disabled button stays checked and Coches still counts it, so the form of the first name is
  // remembered while the first name is off.
  for (const auto& [r, bits] : radios_) r->setEnabled(prenom);
  Case("cbChEnMajuscule")->setEnabled(Case("cbChNom")->isChecked());
}

void TFicheChoixChampsAffichage::Ecrire() {
  const TPortsChampsAffichage& p = PortsChampsAffichage();
  // Read again at each click, since another frame open on the same word may have changed the bits
  // this one keeps.
  const uint32_t ancien = p.Lire ? p.Lire(categorie_, genre_) : 0;
  // A refused word leaves the stored one as it was.
  if (p.Ecrire) p.Ecrire(categorie_, genre_, MotChamps(sorte_, categorie_, ancien, Coches()));
}

}  // namespace vt
