#include "screens/courses/documents/FenetreDocumentsJoints.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "data/programmes/SupDocumentJoint.h"
#include "data/ressources/AccesRessources.h"
#include "database/stores/FluxSerialisable.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "services/contrats/Accesseurs.h"
#include "services/contrats/ServiceVT_DocumentJoint.h"
#include "ui/toolkit/forms/DialogueFichiers.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/legacy/BoutonsDialogue.h"

namespace vt {

namespace {

enum : int { ColonneCoche, ColonneNom, ColonneTaille, ColonneProfesseur };

// Runs a service call; a refusal or an exception answers false.
template <class F>
bool Appeler(F&& appel) {
  try {
    IPtr<IServiceDocumentJoint> service = ServiceParDefaut<IServiceDocumentJoint>();
    return EstSucces(appel(*service).get());
  } catch (...) {
    return false;
  }
}

TFluxSerialisable* Flux(const std::string& octets) {
  auto* flux = Nouveau<TFluxSerialisable>();
  flux->Write(octets.data(), int64_t(octets.size()));
  flux->Seek(0, TOrigineFlux::Debut);
  return flux;
}

std::string NomProfesseur(uint32_t n) {
  TypeRessourceXi r;
  if (!TRessource::Lire(n, r)) return {};
  return EnChaine(r.nom) + (EnChaine(r.prenom).empty() ? "" : " " + EnChaine(r.prenom));
}

}  // namespace

TypeActionsDocumentsJoints ActionsDocumentsJointsDuProgramme() {
  TypeActionsDocumentsJoints a;
  a.Attacher = [](uint32_t d, uint32_t c, bool attacher) {
    return Appeler([&](IServiceDocumentJoint& s) {
      return attacher ? s.AjouterAuProgrammeContenu(d, c) : s.EnleverAuProgrammeContenu(d, c);
    });
  };
  a.Creer = [](uint32_t p, const std::string& nom, const std::string& chemin, const std::string& octets, uint32_t c) {
    return Appeler([&](IServiceDocumentJoint& s) {
      TPossede<TFluxSerialisable> flux(Flux(octets));
      uint32_t cree = 0;
      return s.Creer(p, nom, chemin, flux.get(), c, cree);
    });
  };
  a.Renommer = [](uint32_t d, const std::string& nom) {
    return Appeler([&](IServiceDocumentJoint& s) { return s.ModifierNom(d, nom); });
  };
  a.Remplacer = [](uint32_t d, const std::string& chemin, const std::string& octets) {
    return Appeler([&](IServiceDocumentJoint& s) {
      TPossede<TFluxSerialisable> flux(Flux(octets));
      return s.ModifierDocumentJoint(d, chemin, flux.get());
    });
  };
  a.Recuperer = [](uint32_t d, std::string& octets) {
    return Appeler([&](IServiceDocumentJoint& s) {
      TPossede<TFluxSerialisable> flux(Nouveau<TFluxSerialisable>());
      IPtr<IResultat> r = s.RecupererDocumentJointClient(d, flux.get());
      octets.assign(reinterpret_cast<const char*>(flux->Memory()), size_t(flux->Size()));
      return r;
    });
  };
  a.Supprimer = [](uint32_t d) {
    return Appeler([&](IServiceDocumentJoint& s) {
      TPossede<TArrayOfNumero> tableau(TArrayOfNumero::Create(false, false));
      tableau->Ajouter(d);
      return s.SupprimerTableau(tableau.get(), OOT_ContinuerSiErreur);
    });
  };
  a.Existe = [](uint32_t p, const std::string& nom) { return TDocumentJoint::ExisteDocument(p, nom); };
  a.ChoisirFichier = [](const std::string& depart) {
    const QString dossier = depart.empty() ? DossierDocuments() : Q(depart);
    return QFileDialog::getOpenFileName(nullptr, QString(), dossier, "*.*", nullptr,
                                        QFileDialog::DontUseNativeDialog)
        .toStdString();
  };
  a.ChoisirCible = [](const std::string& nom) {
    return QFileDialog::getSaveFileName(nullptr, QString(), DossierDocuments() + "/" + Q(nom), "(*.*)", nullptr,
                                        QFileDialog::DontUseNativeDialog)
        .toStdString();
  };
  a.OuvrirLeDocument = [] {
    QMessageBox boite(QMessageBox::Information, Q(EcrSelectionDocumentJointCaption),
                      Q(EcrSelectionDocumentJointSuccesRecuperation));
    QAbstractButton* document = boite.addButton(Q(EcrSelectionDocumentJointOuvrirLeDocument), QMessageBox::AcceptRole);
    boite.addButton(Q(EcrSelectionDocumentJointOuvrirDossier), QMessageBox::RejectRole);
    boite.exec();
    return boite.clickedButton() == document;
  };
  a.Ouvrir = [](const std::string& chemin) {
    // Opened only by the desktop's association; without one, its folder is shown instead of an "open with" choice.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(Q(chemin))))
      QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(Q(chemin)).absolutePath()));
  };
  return a;
}

TFicheSelectionDocumentJoint::TFicheSelectionDocumentJoint(uint32_t proprietaire, std::vector<uint32_t> contenus,
                                                           bool consultation, TypePortDocumentsJoints port,
                                                           TypeActionsDocumentsJoints actions, QWidget* parent)
    : QDialog(parent),
      proprietaire_(proprietaire),
      contenus_(std::move(contenus)),
      consultation_(consultation),
      creation_(proprietaire != 0 && !consultation),
      port_(std::move(port)),
      actions_(std::move(actions)) {
  setWindowTitle(Q(EcrSelectionDocumentJointCaption));
  liste_ = new QTableWidget(this);
  liste_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  liste_->verticalHeader()->hide();
  liste_->verticalHeader()->setDefaultSectionSize(19);
  liste_->setSelectionBehavior(QAbstractItemView::SelectRows);
  liste_->setSelectionMode(QAbstractItemView::SingleSelection);
  liste_->setColumnCount(4);
  liste_->setHorizontalHeaderLabels(
      {"\u2714", Q(EcrSelectionDocumentJointNom), Q(EcrRechercherBaseTaille), Q(FenetreDocumentsJoints_SupConstProfesseur1)});
  const int largeurs[] = {25, 200, 110, 200};
  for (int c = 0; c < 4; ++c) liste_->setColumnWidth(c, largeurs[c]);
  maj_ = new QPushButton(Q(EcrSelectionDocumentJointMAJ), this);
  recuperer_ = new QPushButton(Q(EcrSelectionDocumentJointRecuperer), this);
  fermer_ = new QPushButton(Q(SupConstFermer), this);
  maj_->setEnabled(false);
  recuperer_->setEnabled(false);
  auto* principal = new QVBoxLayout(this);
  principal->addWidget(liste_, 1);
  auto* bas = new QHBoxLayout;
  bas->addWidget(maj_);
  bas->addWidget(recuperer_);
  bas->addStretch();
  bas->addWidget(fermer_);
  principal->addLayout(bas);
  connect(fermer_, &QPushButton::clicked, this, &QDialog::reject);
  connect(maj_, &QPushButton::clicked, this, &TFicheSelectionDocumentJoint::MettreAJour);
  connect(recuperer_, &QPushButton::clicked, this, &TFicheSelectionDocumentJoint::Recuperer);
  connect(liste_, &QTableWidget::cellClicked, this, &TFicheSelectionDocumentJoint::Cliquer);
  connect(liste_, &QTableWidget::itemSelectionChanged, this, [this] {
    const bool une = Selection() != nullptr;
    maj_->setEnabled(une && !consultation_);
    recuperer_->setEnabled(une);
  });
  if (!consultation_) {
    liste_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(liste_, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
      QMenu menu;
      menu.addAction(Q(EcrSelectionDocumentJointSuppressionMenus), this, &TFicheSelectionDocumentJoint::Supprimer);
      menu.addAction(Q(EcrSelectionDocumentJointMAJ), this, &TFicheSelectionDocumentJoint::MettreAJour);
      menu.addAction(Q(EcrSelectionDocumentJointRecuperer), this, &TFicheSelectionDocumentJoint::Recuperer);
      menu.exec(liste_->viewport()->mapToGlobal(p));
    });
  }
  Remplir();
}

void TFicheSelectionDocumentJoint::Informer(const TChaineRessource& texte) const {
  AfficherBoiteDeDialogue(true, texte.Texte(), "", false, 0, 0, 0, nullptr, BD_OK, GB_InformationSimple);
}

bool TFicheSelectionDocumentJoint::Remplir() {
  lignes_ = ListerDocumentsJoints(contenus_, port_);
  const bool plusieurs = contenus_.size() > 1;
  liste_->setColumnHidden(ColonneProfesseur, !plusieurs);
  liste_->clearContents();
  liste_->setRowCount(int(lignes_.size()) + (creation_ ? 1 : 0));
  if (creation_) {
    liste_->setItem(0, ColonneNom, new QTableWidgetItem(Q(SupConstNouveau1)));
    for (int c : {ColonneCoche, ColonneTaille, ColonneProfesseur}) liste_->setItem(0, c, new QTableWidgetItem());
  }
  const QColor fond = palette().color(QPalette::Window);
  for (size_t i = 0; i < lignes_.size(); ++i) {
    const TypeAffichageDocumentJoint& l = lignes_[i];
    const int r = LigneDe(i);
    auto* coche = new QTableWidgetItem(l.attache ? "\u2714" : "");
    coche->setTextAlignment(Qt::AlignCenter);
    coche->setForeground(Qt::darkGreen);
    liste_->setItem(r, ColonneCoche, coche);
    liste_->setItem(r, ColonneNom, new QTableWidgetItem(Q(l.nom)));
    auto* taille = new QTableWidgetItem(Q(TexteTailleKo(l.taille)));
    taille->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    taille->setBackground(fond);
    liste_->setItem(r, ColonneTaille, taille);
    auto* prof = new QTableWidgetItem(Q(NomProfesseur(l.proprietaire)));
    prof->setBackground(fond);
    liste_->setItem(r, ColonneProfesseur, prof);
  }
  int largeur = 25 + 200 + 110 + 28 + (plusieurs ? 201 : 0);
  resize(largeur + 24, std::max(height(), 260));
  return !lignes_.empty();
}

const TypeAffichageDocumentJoint* TFicheSelectionDocumentJoint::Selection() const {
  const QList<QTableWidgetItem*> items = liste_->selectedItems();
  if (items.isEmpty()) return nullptr;
  const int i = items.first()->row() - (creation_ ? 1 : 0);
  return i >= 0 && i < int(lignes_.size()) ? &lignes_[size_t(i)] : nullptr;
}

void TFicheSelectionDocumentJoint::Cliquer(int ligne, int colonne) {
  if (consultation_) return;
  if (creation_ && ligne == 0) {
    if (colonne == ColonneNom) NouveauDocument();
    return;
  }
  const int i = ligne - (creation_ ? 1 : 0);
  if (i < 0 || i >= int(lignes_.size())) return;
  if (colonne == ColonneCoche) {
    const TypeAffichageDocumentJoint l = lignes_[size_t(i)];
    if (actions_.Attacher) actions_.Attacher(l.document, l.contenu, !l.attache);
    Remplir();
  }
}

void TFicheSelectionDocumentJoint::RenommerLigne(size_t ligne, const std::string& saisie) {
  if (consultation_ || ligne >= lignes_.size()) return;
  const std::optional<std::string> nom = NomRenomme(lignes_[ligne].nom, saisie);
  if (nom && actions_.Renommer && !actions_.Renommer(lignes_[ligne].document, *nom))
    Informer(EcrSelectionDocumentJointNExistePas);
  Remplir();
}

bool TFicheSelectionDocumentJoint::LireFichierChoisi(const std::string& chemin, std::string& octets) const {
  switch (LireDocumentBorne(chemin, octets)) {
    case TypeLectureDocument::TropGrand:
      AfficherBoiteDeDialogue(true, Format(EcrSelectionDocumentJointInfosTaille.Texte(), {std::string("10")}), "",
                              false, 0, 0, 0, nullptr, BD_OK, GB_InformationSimple);
      return false;
    case TypeLectureDocument::Illisible: Informer(EcrSelectionDocumentJointAccesFichierImpossible); return false;
    case TypeLectureDocument::Lu: break;
  }
  return true;
}

void TFicheSelectionDocumentJoint::NouveauDocument() {
  if (!creation_ || !actions_.ChoisirFichier) return;
  const std::string chemin = actions_.ChoisirFichier("");
  if (chemin.empty()) return;
  const std::string nom = NomDocumentSur(chemin);
  if (nom.empty()) return;
  std::string octets;
  if (!LireFichierChoisi(chemin, octets)) return;
  if (actions_.Existe && actions_.Existe(proprietaire_, nom)) {
    Informer(EcrSelectionDocumentJointDejaExistant);
    return;
  }
  const bool ok = actions_.Creer && actions_.Creer(proprietaire_, nom, chemin, octets, contenus_.empty() ? 0 : contenus_[0]);
  Informer(ok ? EcrSelectionDocumentJointSuccesTransfert : EcrSelectionDocumentJointImpossibleCopier);
  Remplir();
}

void TFicheSelectionDocumentJoint::MettreAJour() {
  const TypeAffichageDocumentJoint* l = Selection();
  if (consultation_ || !l || !actions_.ChoisirFichier) return;
  const uint32_t document = l->document;
  const std::string chemin = actions_.ChoisirFichier(l->chemin);
  if (chemin.empty()) return;
  std::string octets;
  if (!LireFichierChoisi(chemin, octets)) return;
  const bool ok = actions_.Remplacer && actions_.Remplacer(document, chemin, octets);
  Informer(ok ? EcrSelectionDocumentJointSuccesTransfert : EcrSelectionDocumentJointImpossibleCopier);
  Remplir();
}

void TFicheSelectionDocumentJoint::Recuperer() {
  const TypeAffichageDocumentJoint* l = Selection();
  if (!l || !actions_.ChoisirCible) return;
  const uint32_t document = l->document;
  const std::string cible = actions_.ChoisirCible(l->nom);
  if (cible.empty()) return;
  if (QFileInfo::exists(Q(cible)) &&
      AfficherBoiteDeDialogue(true, Format(EcrExporFormatUnFichierPresentSurDisque.Texte(), {cible}) + " " +
                                        EcrRechercherBaseEcraser.Texte() + " " + EcrMenusPointInter.Texte(),
                              "", false, 0, 0, 0, nullptr, MDB_Oui | MDB_Non | MDB_DefautRefus,
                              GB_Confirmation) != BD_ReponseOui)
    return;
  std::string octets;
  if (!actions_.Recuperer || !actions_.Recuperer(document, octets) || !EcrireDocumentRecupere(cible, octets)) {
    Informer(EcrSelectionDocumentJointImpossibleCopier);
    return;
  }
  // Opened only when the user asks for it.
  const bool document_ = actions_.OuvrirLeDocument && actions_.OuvrirLeDocument();
  if (actions_.Ouvrir)
    actions_.Ouvrir(document_ ? cible : QFileInfo(Q(cible)).absolutePath().toStdString());
}

void TFicheSelectionDocumentJoint::Supprimer() {
  const TypeAffichageDocumentJoint* l = Selection();
  if (consultation_ || !l) return;
  const uint32_t document = l->document;
  if (AfficherBoiteDeDialogue(true, EcrSelectionDocumentJointSuppression.Texte(), "", false, 0, 0, 0, nullptr,
                              MDB_Oui | MDB_Non | MDB_DefautRefus,
                              GB_Confirmation) != BD_ReponseOui)
    return;
  if (!actions_.Supprimer || !actions_.Supprimer(document)) Informer(EcrSelectionDocumentJointEchecSuppression);
  Remplir();
}

}  // namespace vt
