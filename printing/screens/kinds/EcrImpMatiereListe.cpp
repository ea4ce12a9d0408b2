#include "printing/screens/kinds/EcrImpMatiereListe.h"

#include <QPainter>
#include <QVBoxLayout>

#include "base/parametres/ParametresLibelleHeure.h"
#include "data/matieres/SupMatiere.h"
#include "printing/DessinImp.h"
#include "printing/dialogs/FicheImpressionPortees.h"
#include "printing/listes/GestionnaireColonnes.h"
#include "printing/listes/ImprimableOldListe.h"
#include "printing/listes/ImprimanteListe.h"
#include "printing/listes/ListeParametrable.h"
#include "printing/listes/RapportListe.h"
#include "printing/screens/kinds/rules/ColonnesMatiereListe.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

using impmatieres::TColonneMatiere;

// One printed row, formatted once when the run starts.
struct TLigneMatiereImp {
  uint32_t Couleur = 0;
  QString Code, Libelle, LibelleLong, MaxJour, MaxHebdo, Coefficient, Proprietaire, Identifiant;
  bool Imprimable = false, Visible = false, Publiable = false;
};



namespace {
constexpr uint8_t kGenreMatieres = 1;  // the subject list and its print kind

TLigneMatiereImp LigneDe(const TypeMatiereXi& m) {
  TLigneMatiereImp l;
  l.Couleur = m.Couleur;
  l.Code = Q(m.Code.Texte());
  l.Libelle = Q(m.Libelle.Texte());
  l.LibelleLong = Q(m.NomComplet.Texte());
  l.MaxJour = m.MaxHeuresJour ? Q(LibelleHeure(2 * m.MaxHeuresJour)) : QString();
  l.MaxHebdo = m.MaxHeuresHebdo ? Q(LibelleHeure(2 * m.MaxHeuresHebdo)) : QString();
  l.Coefficient = TexteCentiemes(m.Coefficient);
  TypeReferenceUtilisateur proprietaire = m.Proprietaire;
  l.Proprietaire = Q(proprietaire.EnChaine());
  l.Identifiant = Q(m.Identifiant.Texte());
  l.Imprimable = m.NonImprimable == 0;
  l.Visible = m.Visible != 0;
  l.Publiable = m.EstPublie != 0;
  return l;
}

class TGestionnaireColonnesMatiereListe : public TGestionnaireColonnes {
 public:
  using TGestionnaireColonnes::TGestionnaireColonnes;
  bool EstDisponible(const TypeDefinitionColonne& c) const override {
    // No setting of the base tells whether coefficients are used: the
    // coefficient column stays offered.
    return impmatieres::ColonneDisponible(c.Identifiant.Texte(), true);
  }
  bool EstObligatoire(const TypeDefinitionColonne& c) const override {
    return impmatieres::ColonneObligatoire(c.Identifiant.Texte());
  }
};

QString TitreColonne(const std::string& id, int32_t largeur, const QFontMetrics& mesure) {
  const auto d = RechercherDefinitionColonne(kGenreMatieres, id);
  if (!d) return {};
  const QString long_ = Q(LibelleLongColonne(*d));
  return mesure.horizontalAdvance(long_) <= largeur ? long_ : Q(LibelleCourtColonne(*d));
}
}  // namespace

class TImprimableMatieresListe : public TImprimableOldListe {
 public:
  TImprimableMatieresListe(TRapport& rapport, TQLSkinListeParametrable& editeur)
      : TImprimableOldListe(rapport), editeur_(editeur) {}

  std::vector<TLigneMatiereImp> Lignes;

  void DeclarerColonnes() override {
    const int32_t n = editeur_.NombreColonnesDansZone();
    for (int32_t i = 1; i <= n; ++i) {
      const std::string id = editeur_.IdentifiantColonne(i).toStdString();
      const TColonneMatiere c = impmatieres::ColonneDeIdentifiant(id);
      // An offered column without a drawing routine prints nothing.
      if (c == TColonneMatiere::Aucune) continue;
      AjouterColonneRoutine(
          [this, c, id](TImprimableOldListe&, int32_t, uint16_t nature, int32_t, const TRectImp& r, QPainter& p) {
            DessinerCellule(c, id, nature, r, p);
          },
          editeur_.LargeurColonneImprimee(i));
    }
  }
  void PositionnerArticle(int32_t numero) override { courante_ = numero; }

 private:
  void DessinerCellule(TColonneMatiere c, const std::string& id, uint16_t nature, const TRectImp& r, QPainter& p) {
    const int32_t gauche = Qt::AlignLeft | Qt::AlignVCenter, droite = Qt::AlignRight | Qt::AlignVCenter,
                  centre = Qt::AlignCenter;
    if (nature & kNatureTitre) {
      QFont gras = p.font();
      gras.setBold(true);
      p.setFont(gras);
      const int32_t i = p.fontMetrics().horizontalAdvance('i');
      EcrireCellule(p, r, true, kCouleurNoire, kStyleGras, kCouleurArgent, 15, centre,
                    TitreColonne(id, r.Largeur() - 2 * i, p.fontMetrics()));
      return;
    }
    if (courante_ < 1 || size_t(courante_) > Lignes.size()) return;
    const TLigneMatiereImp& l = Lignes[size_t(courante_ - 1)];
    auto texte = [&](const QString& t, int32_t format) {
      EcrireCellule(p, r, true, kCouleurNoire, 0, kCouleurBlanche, 15, format, t);
    };
    auto marque = [&](bool oui, const char* image, const QString& nb) {
      if (!oui) return texte(QString(), gauche);
      if (EnNoirEtBlanc()) return texte(nb, centre);
      texte(QString(), gauche);
      TRectImp carre;
      TDessinImp::CarreCentre(r, carre, 0.875);
      TDessinImp::DessinerImage(p, carre, QColor(255, 255, 255), false, ImageColonne(image));
    };
    switch (c) {
      case TColonneMatiere::Couleur:
        PeindreFond(p, r, true, l.Couleur);
        TracerBordures(p, r, kCouleurNoire, 15);
        break;
      case TColonneMatiere::Code: texte(l.Code, gauche); break;
      case TColonneMatiere::Libelle: texte(l.Libelle, gauche); break;
      case TColonneMatiere::LibelleLong: texte(l.LibelleLong, gauche); break;
      case TColonneMatiere::Famille: texte(QString(), gauche); break;
      case TColonneMatiere::Coefficient: texte(l.Coefficient, droite); break;
      case TColonneMatiere::MaxHeuresJour: texte(l.MaxJour, droite); break;
      case TColonneMatiere::MaxHeuresHebdo: texte(l.MaxHebdo, droite); break;
      case TColonneMatiere::Proprietaire: texte(l.Proprietaire, gauche); break;
      case TColonneMatiere::Identifiant: texte(l.Identifiant, gauche); break;
      case TColonneMatiere::Imprimable: marque(l.Imprimable, "CocheVerte", Q(EcrImpMatiereListeEstImprimable)); break;
      case TColonneMatiere::Visible: marque(l.Visible, "Oeil", Q(EcrImpMatiereListeEstImprimable)); break;
      case TColonneMatiere::Publiable: marque(l.Publiable, "Publiable", QStringLiteral("X")); break;
      case TColonneMatiere::Aucune: break;
    }
  }

  TQLSkinListeParametrable& editeur_;
  int32_t courante_ = 0;
};

TFicheImpMatiereListe::TFicheImpMatiereListe(QWidget* parent) : TQLSkinFormImpression(parent) {
  setObjectName("FicheImpMatiereListe");
  if (NombreMatieres(1) == 0) MessageRefus = Q(SupImpressionAucuneDonneeAImprimer);
}

TFicheImpMatiereListe::~TFicheImpMatiereListe() {
  if (panneau_) {
    panneau_->FixerGestionnaireColonnes(nullptr);
    panneau_->FixerRapport(nullptr);
  }
  gestionnaire_.reset();
  if (rapport_) rapport_->Panneau = nullptr;
}

void TFicheImpMatiereListe::showEvent(QShowEvent* e) {
  Construire();
  TQLSkinFormImpression::showEvent(e);
}

void TFicheImpMatiereListe::Construire() {
  if (construit_) return;
  construit_ = true;
  resize(555, 635);
  setWindowTitle(Q(EcrImpMatiereListeTitreFenetre));
  // Under the form's title band.
  auto* pile = new QVBoxLayout(Client());
  pile->setContentsMargins(0, 0, 0, 0);
  panneau_ = new TQLSkinImprimanteListe(Client());
  pile->addWidget(panneau_);
  rapport_ = std::make_unique<TRapportOldListeVT>();
  imprimable_ = new TImprimableMatieresListe(*rapport_, *panneau_->ListeParametrable());
  rapport_->LierImprimanteListe(panneau_);
  imprimable_->OptionsListe().Titre = EcrImpMatiereListeTitrePage.Texte();
  if (ProprietesDefinition) rapport_->ChargerOptions(*ProprietesDefinition);
  else panneau_->LireOptions();
  panneau_->FixerNombreSelection(uint32_t(InfosListe(kGenreMatieres).Selection.size()), true);
  panneau_->FixerNombreExtraction(NombreMatieres(2), true);
  panneau_->FixerNombreTout(NombreMatieres(1), true);
  gestionnaire_ = TGestionnaireColonnes::Creer<TGestionnaireColonnesMatiereListe>(
      panneau_->Transfert(), kGenreMatieres, panneau_->ListeParametrable()->Liste());
  gestionnaire_->ConstruireListes();
  panneau_->FixerGestionnaireColonnes(gestionnaire_.get());
  panneau_->OnClickButton = [this](QWidget*, int numero) {
    if (Imprimer(numero)) accept();
  };
  panneau_->OnFermer = [this] { reject(); };
}

std::vector<uint32_t> TFicheImpMatiereListe::MatieresAImprimer(int choix) {
  if (choix == 0) return InfosListe(kGenreMatieres).Selection;
  // The subjects the list shows (extracted ones for the extraction), in its
  // order; nothing is marked, so nothing has to be put back.
  TCardinalDynArray numeros;
  ListerMatieres(numeros);
  const uint32_t defaut = NumeroMatiereParDefaut();
  std::vector<std::pair<int32_t, uint32_t>> cles;
  for (uint32_t n : numeros) {
    TypeMatiereXi m{};
    if (n == defaut || !TMatiere::Lire(n, m) || m.Visible == 0 || (choix == 1 && m.Extrait == 0)) continue;
    const int32_t cle = m.CleTri;  // read out of the packed record first
    cles.push_back({cle, n});
  }
  return impmatieres::OrdonnerMatieres(std::move(cles));
}

bool TFicheImpMatiereListe::Imprimer(int numeroBouton) {
  Construire();
  struct Fin {
    TFicheImpMatiereListe& f;
    ~Fin() {
      f.rapport_->MasquerPatience();
      f.imprimable_->Lignes.clear();
    }
  } fin{*this};
  rapport_->AfficherPatience(3);
  imprimable_->Lignes.clear();
  for (uint32_t n : MatieresAImprimer(panneau_->ChoixDonnees())) {
    TypeMatiereXi m{};
    if (TMatiere::Lire(n, m)) imprimable_->Lignes.push_back(LigneDe(m));
  }
  return rapport_->Imprimer(numeroBouton == 1, int32_t(imprimable_->Lignes.size()));
}

void TFicheImpMatiereListe::done(int resultat) {
  // The choices go back into the print's settings, printed or not.
  if (!sauve_ && rapport_ && ProprietesDefinition) {
    sauve_ = true;
    ProprietesDefinition->Vider();
    rapport_->SauverOptions(*ProprietesDefinition);
  }
  TQLSkinFormImpression::done(resultat);
}

void EnregistrerImpressionMatiereListe() {
  EnregistrerFicheImpression("TFicheImpMatiereListe", [](QWidget* parent) -> std::unique_ptr<TQLSkinFormImpression> {
    return std::make_unique<TFicheImpMatiereListe>(parent);
  });
}

}  // namespace vt
