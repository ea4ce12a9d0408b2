/*
 * Shows the documents attached to some programme contents in a skinned list and carries out the
 * user's commands on them. Remplir reads the lines through port_ into lignes_, and painting,
 * selection and clicks all find a document by its position in that vector. A command that changes
 * a document checks the mode and the row, passes the work to actions_, then calls Remplir again so
 * that the list shows what is stored. ActionsDocumentsJointsDuProgramme supplies the actions that
 * talk to the document service, the file dialogs and the desktop; a refused or failed service call
 * comes back as false.
 */
#include "screens/courses/documents/FenetreDocumentsJoints.h"

#include <algorithm>

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "data/programmes/SupDocumentJoint.h"
#include "data/ressources/AccesRessources.h"
#include "database/stores/FluxSerialisable.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "services/contrats/Accesseurs.h"
#include "services/contrats/ServiceVT_DocumentJoint.h"
#include "screens/courses/ListesDetailCours.h"
#include "screens/selection/Confirmation.h"
#include "screens/selection/FicheSelection.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/skin/CelluleSous.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/DialogueFichiers.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/legacy/BoutonsDialogue.h"

namespace vt {

namespace {

// These values index IdentifiantsColonnes and the titres and largeurs arrays of the constructor,
// so the four lists must keep the same order.
enum : int { ColonneCoche, ColonneNom, ColonneTaille, ColonneProfesseur };
const char* const IdentifiantsColonnes[] = {"CochePJ", "NomPJ", "TaillePJ", "ProfPJ"};

// Runs a service call; a refusal or an exception answers false.
template <class F>
bool Appeler(F&& appel) {
  try {
    IPtr<IServiceDocumentJoint> service = ServiceParDefaut<IServiceDocumentJoint>();
    // The result object lives until the end of this statement, long enough for EstSucces to read
    // it.
    return EstSucces(appel(*service).get());
  } catch (...) {
    return false;
  }
}

// The caller owns the stream; both users put it in a TPossede at once. Writing leaves the position
// at the end, so it goes back to the start for the service to read from the first byte.
TFluxSerialisable* Flux(const std::string& octets) {
  auto* flux = Nouveau<TFluxSerialisable>();
  flux->Write(octets.data(), int64_t(octets.size()));
  flux->Seek(0, TOrigineFlux::Debut);
  return flux;
}

// Gives the name, then a space and the first name only when there is one, so no trailing space is
// left. An unreadable resource gives an empty text.
std::string NomProfesseur(uint32_t n) {
  TypeRessourceXi r;
  if (!TRessource::Lire(n, r)) return {};
  return EnChaine(r.nom) + (EnChaine(r.prenom).empty() ? "" : " " + EnChaine(r.prenom));
}

}  // namespace

// Each service action goes through Appeler, so it never throws to the window. The lambdas capture
// nothing, which lets the returned structure be copied and kept freely.
TypeActionsDocumentsJoints ActionsDocumentsJointsDuProgramme() {
  TypeActionsDocumentsJoints a;
  a.Attacher = [](uint32_t d, uint32_t c, bool attacher) {
    return Appeler([&](IServiceDocumentJoint& s) {
      return attacher ? s.AjouterAuProgrammeContenu(d, c) : s.EnleverAuProgrammeContenu(d, c);
    });
  };
  a.Creer = [](uint32_t p, const std::string& nom, const std::string& chemin, const std::string& octets, uint32_t c) {
    return Appeler([&](IServiceDocumentJoint& s) {
      // The stream must outlive the call that reads it, so it is held here, inside the lambda that
      // Appeler runs. The number of the created document is received in cree but not passed on, as
      // the window reads its list again.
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
      // The whole buffer is copied, whatever the stream's position. The bytes are assigned even
      // when the service refuses, so the caller must look at the answer before using them.
      octets.assign(reinterpret_cast<const char*>(flux->Memory()), size_t(flux->Size()));
      return r;
    });
  };
  a.Supprimer = [](uint32_t d) {
    return Appeler([&](IServiceDocumentJoint& s) {
      // The service deletes by array, so the single number travels in an array of one.
      TPossede<TArrayOfNumero> tableau(TArrayOfNumero::Create(false, false));
      tableau->Ajouter(d);
      return s.SupprimerTableau(tableau.get(), OOT_ContinuerSiErreur);
    });
  };
  a.Existe = [](uint32_t p, const std::string& nom) { return TDocumentJoint::ExisteDocument(p, nom); };
  a.ChoisirFichier = [](const std::string& depart) {
    const QString dossier = depart.empty() ? DossierDocuments() : Q(depart);
    // A cancelled dialog gives a null QString, which becomes the empty string that callers test
    // for.
    return QFileDialog::getOpenFileName(nullptr, QString(), dossier, "*.*", nullptr,
                                        QFileDialog::DontUseNativeDialog)
        .toStdString();
  };
  a.ChoisirCible = [](const std::string& nom) {
    return QFileDialog::getSaveFileName(nullptr, Q(VtServeurPrincipalNouveauEnregistrerSous),
                                        DossierDocuments() + "/" + Q(nom), "(*.*)", nullptr,
                                        QFileDialog::DontUseNativeDialog)
        .toStdString();
  };
  // The information with its two exclusive choices over OK, the document
  // chosen first.
  a.OuvrirLeDocument = [] {
    // The two choices exclude each other, so the state of document alone gives the answer and
    // dossier is only there to receive the other box.
    bool document = true, dossier = false;
    DemanderConfirmationAvecDeuxChoix(EcrSelectionDocumentJointSuccesRecuperation.Texte(),
                                      " " + EcrSelectionDocumentJointOuvrirLeDocument.Texte(),
                                      " " + EcrSelectionDocumentJointOuvrirDossier.Texte(), true, true, true, document,
                                      dossier, EcrSelectionDocumentMessageConfirmationTitre.Texte(), true);
    return document;
  };
  // Recuperer passes either the written file or its folder; both are opened the same way.
  a.Ouvrir = [](const std::string& chemin) {
    // Opened only by the desktop's association; without one, its folder is shown instead of an "open with" choice.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(Q(chemin))))
      QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(Q(chemin)).absolutePath()));
  };
  return a;
}

// Builds the list, its columns and the buttons, then fills them. creation_ needs both an owner and
// a window that is not read-only; it decides the number of fixed rows and so every conversion
// between list rows and lines.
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
  liste_ = new TQLSkinListe(this);
  liste_->setObjectName(QStringLiteral("ListeSelection"));
  TKvdStringList* l = liste_->Liste();
  l->SetDefaultRowHeight(19);
  l->SetOptions({TListOption::goFixedHorzLine, TListOption::goFixedVertLine, TListOption::goHorzLine,
                 TListOption::goVertLine});
  // The creation row only when new documents have an owner.
  l->SetFixedRows(creation_ ? 2 : 1);
  TKvdOptions options;
  if (!consultation_) options.Inclure(TKvdOption::AvecModification);
  if (creation_) options.Inclure(TKvdOption::AvecCreation);
  l->SetKvdOptions(options);
  liste_->SetLibelleCreationCourt(Q(SupConstNouveau1));
  liste_->SetLibelleCreationLong(Q(SupConstNouveau1));
  // Rows are turned straight into positions in lignes_, so the list must not be reordered by a
  // column sort.
  liste_->SetNombreTris(0);
  liste_->SetScrollBars(TScrollStyle::ssVertical);
  liste_->LibelleExtraction().SetVisible(false);
  ParcourirLignesDetail(liste_, [this](int32_t ligne) { return ligne >= 0 && size_t(ligne) < lignes_.size(); });
  const QString titres[] = {QString(), Q(EcrSelectionDocumentJointNom), Q(EcrRechercherBaseTaille),
                            Q(FenetreDocumentsJoints_SupConstProfesseur1)};
  const int32_t largeurs[] = {25, 200, 110, 200};
  for (int k = ColonneCoche; k <= ColonneProfesseur; ++k) {
    auto* c = new TInfoColonneCallbacks(TypeChaineCourte30::De(IdentifiantsColonnes[k]), largeurs[k], 0, titres[k]);
    if (k == ColonneCoche)
      c->SurDessinerTitre = [](TKvdCustomAbstractList* liste, int32_t, int32_t, const QRect& rect, TListKvdDrawState) {
        if (QPainter* p = liste->Canvas()) {
          const QImage image = ImageColonne("CocheVerte");
          p->drawImage(QPoint(rect.left() + (rect.width() - image.width()) / 2,
                              rect.top() + (rect.height() - image.height()) / 2),
                       image);
        }
      };
    else
      c->ProcDessinerTitre = DessinerTitreLibelle;
    // k is captured by value because the callback outlives the loop. Capturing this is enough for
    // the rest, since the list is a child of the window.
    c->SurDessinerCellule = [this, k](TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect,
                                      TListKvdDrawState etat) {
      QPainter* p = liste->Canvas();
      const int32_t i = aRow - liste->FixedRows();
      // Fixed rows give a negative i, and a repaint may ask for a row past the last line; neither
      // has a document to draw.
      if (!p || i < 0 || size_t(i) >= lignes_.size()) return;
      const bool selectionnee = etat.Contient(TListKvdDrawStateItem::gdSelected);
      // The size and the owner on the list's background.
      if (!selectionnee && (k == ColonneTaille || k == ColonneProfesseur))
        p->fillRect(rect, VersQColor(TQLSkinListe::CouleurFond(liste)));
      if (k == ColonneCoche) {
        if (lignes_[size_t(i)].attache) {
          const QImage image = ImageColonne("CocheVerte");
          p->drawImage(QPoint(rect.left() + (rect.width() - image.width()) / 2,
                              rect.top() + (rect.height() - image.height()) / 2),
                       image);
        }
        return;
      }
      DessinerTexteAvecMarges(*p, rect, TexteCellule(size_t(i), k), 3, 3,
                              k == ColonneTaille ? Qt::AlignRight : Qt::AlignLeft);
    };
    if (k == ColonneNom && !consultation_) {
      // The creation row's name picks a new document's file; a data row's
      // name is typed again in place, its extension kept.
      c->Modifiable = true;
      c->SurModifier = [this](TKvdCustomAbstractList* liste, int32_t aCol, int32_t aRow, TypeToucheDeValidation&,
                              bool& continuer) {
        // Cleared on every path, because the change is made here or by the queued call and not by
        // the list.
        continuer = false;
        const int32_t i = aRow - liste->FixedRows();
        if (aRow == liste->FixedRows() - 1 && creation_) {
          // Queued so that the list has finished its own handling before a dialog opens and
          // Remplir rebuilds the rows. With this as context, Qt drops the call if the window is
          // destroyed first.
          QMetaObject::invokeMethod(this, [this] { NouveauDocument(); }, Qt::QueuedConnection);
          return;
        }
        if (i < 0 || size_t(i) >= lignes_.size()) return;
        // completeBaseName removes only the last extension: "plan.v2.pdf" is offered as "plan.v2".
        // RenommerLigne passes the typed text to NomRenomme with the old name.
        QString texte = QFileInfo(Q(lignes_[size_t(i)].nom)).completeBaseName();
        if (SaisirTexteDansListe(liste->viewport(), liste->RectangleCellule(aCol, aRow), texte, 255))
          RenommerLigne(size_t(i), texte.toStdString());
      };
    }
    liste_->AjouterInfoColonne(c);
  }
  // A click on a tick attaches or detaches its document.
  liste_->OnMouseUp = [this](TQLSkinListe* s, QMouseEvent* e) {
    if (!e || e->button() != Qt::LeftButton) return;
    const TCelluleSous c = CelluleSous(*s->Liste(), e->position().toPoint());
    if (c.colonne && c.colonne->Identifiant.Texte() == IdentifiantsColonnes[ColonneCoche] && c.ligne >= 0)
      QMetaObject::invokeMethod(this, [this, ligne = c.ligne] { Cliquer(LigneDe(size_t(ligne)), ColonneCoche); },
                                Qt::QueuedConnection);
  };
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
  // Each change has already gone to the service when it was made, so closing has nothing to save
  // or undo.
  connect(fermer_, &QPushButton::clicked, this, &QDialog::reject);
  connect(maj_, &QPushButton::clicked, this, &TFicheSelectionDocumentJoint::MettreAJour);
  connect(recuperer_, &QPushButton::clicked, this, &TFicheSelectionDocumentJoint::Recuperer);
  // A cell's hint: its column and its text (the name too narrow for its
  // column shows whole).
  liste_->SurAccederHint = [this](TQLSkinListe* s, uint32_t colonne, uint32_t ligne, QString& nom, int32_t&) {
    nom = s->IdentifiantColonneAffichee(int32_t(colonne));
    // The search compares text, not pointers, as one side is a std::string. The position found is
    // also the column constant TexteCellule expects.
    const auto k = std::find(std::begin(IdentifiantsColonnes), std::end(IdentifiantsColonnes), nom.toStdString());
    if (ligne < 1 || k == std::end(IdentifiantsColonnes)) return QString();
    return TexteCellule(size_t(ligne - 1), int(k - std::begin(IdentifiantsColonnes)));
  };
  // The buttons follow the selection. Retrieving is allowed in consultation too, as it changes no
  // document; replacing is not.
  liste_->SurSelection = [this](TQLSkinListe*) {
    const bool une = Selection() != nullptr;
    maj_->setEnabled(une && !consultation_);
    recuperer_->setEnabled(une);
  };
  if (!consultation_) {
    // The right click over a selected row, or the menu key.
    TQLSkinPopupMenu* menu = liste_->PopupMenuListe();
    menu->OnInitBeforePopup = [this, menu](QObject*) {
      // The entries are added again at each opening, so without this they would pile up. An entry
      // chosen with no row selected does nothing, because each method tests Selection itself.
      menu->clear();
      menu->Entree(Q(EcrSelectionDocumentJointSuppressionMenus), [this] { Supprimer(); });
      menu->Entree(Q(EcrSelectionDocumentJointMAJ), [this] { MettreAJour(); });
      menu->Entree(Q(EcrSelectionDocumentJointRecuperer), [this] { Recuperer(); });
    };
  }
  // Comes last because it uses the list, its columns and both buttons.
  Remplir();
}

void TFicheSelectionDocumentJoint::Informer(const TChaineRessource& texte) const {
  AfficherBoiteDeDialogue(true, texte.Texte(), "", false, 0, 0, 0, nullptr, BD_OK, GB_InformationSimple);
}

// Replaces lignes_ entirely, so any pointer from Selection or reference from Lignes into the old
// lines is dead afterwards. A method that goes on after a dialog or a refill must keep copies.
bool TFicheSelectionDocumentJoint::Remplir() {
  lignes_ = ListerDocumentsJoints(contenus_, port_);
  const bool plusieurs = contenus_.size() > 1;
  // With a single content the owner's column is hidden, and its 201 pixels are left out of the
  // width below.
  liste_->SetColonneVisible(IdentifiantsColonnes[ColonneProfesseur], plusieurs);
  // The old selection is dropped before the row count changes, because its row number could now
  // mean another document. The buttons are disabled below for the same reason.
  liste_->ViderSelection();
  liste_->InitialiserNombreLignes(int32_t(lignes_.size()), 0, 0);
  liste_->Liste()->viewport()->update();
  maj_->setEnabled(false);
  recuperer_->setEnabled(false);
  // The columns and 28 pixels more make 363, or 564 with the owner's column; with the 24 added,
  // the window is 387 or 588 wide. Its height is kept, but never under 260.
  int largeur = 25 + 200 + 110 + 28 + (plusieurs ? 201 : 0);
  resize(largeur + 24, std::max(height(), 260));
  return !lignes_.empty();
}

// The selected row is counted from 1, so row 1 is lignes_[0]; 0 or a number past the end gives
// null. The pointer is good only until the next Remplir.
const TypeAffichageDocumentJoint* TFicheSelectionDocumentJoint::Selection() const {
  if (liste_->NombreSelections() < 1) return nullptr;
  const uint32_t i = liste_->LigneSelectionnee(1);
  return i >= 1 && i <= lignes_.size() ? &lignes_[i - 1] : nullptr;
}

QString TFicheSelectionDocumentJoint::TexteCellule(size_t ligne, int colonne) const {
  if (ligne >= lignes_.size()) return {};
  const TypeAffichageDocumentJoint& l = lignes_[ligne];
  switch (colonne) {
    case ColonneNom: return Q(l.nom);
    case ColonneTaille: return Q(TexteTailleKo(l.taille));
    // The owner's name is read from the resource table at each call, so also at each repaint of
    // the cell.
    case ColonneProfesseur: return Q(NomProfesseur(l.proprietaire));
    default: return {};
  }
}

// Here ligne counts the creation row as row 0 when there is one, as LigneDe and LigneCreation do.
// Only the name column creates and only the tick column attaches; other cells do nothing.
void TFicheSelectionDocumentJoint::Cliquer(int ligne, int colonne) {
  if (consultation_) return;
  if (creation_ && ligne == 0) {
    if (colonne == ColonneNom) NouveauDocument();
    return;
  }
  const int i = ligne - (creation_ ? 1 : 0);
  if (i < 0 || i >= int(lignes_.size())) return;
  if (colonne == ColonneCoche) {
    // A copy, so the values passed do not depend on lignes_ during the call.
    const TypeAffichageDocumentJoint l = lignes_[size_t(i)];
    if (actions_.Attacher) actions_.Attacher(l.document, l.contenu, !l.attache);
    // The answer of Attacher is not looked at: reading the list again shows the tick as it is
    // stored, whether the call succeeded or not.
    Remplir();
  }
}

void TFicheSelectionDocumentJoint::RenommerLigne(size_t ligne, const std::string& saisie) {
  if (consultation_ || ligne >= lignes_.size()) return;
  // Without a name from NomRenomme nothing is sent and no message appears, but the list is still
  // read again.
  const std::optional<std::string> nom = NomRenomme(lignes_[ligne].nom, saisie);
  if (nom && actions_.Renommer && !actions_.Renommer(lignes_[ligne].document, *nom))
    Informer(EcrSelectionDocumentJointNExistePas);
  Remplir();
}

// Turns the outcome of the bounded read into a message and a yes or no; octets may be used only
// after true. The 10 is just the number shown in the text, while the limit itself is applied by
// LireDocumentBorne, so both have to change together.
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

// Nothing is sent until a file is chosen, a name is drawn from it, the file is read and the name
// is found free for this owner. A cancelled choice or an empty name ends silently; the other
// refusals are told to the user.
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
  // The first content goes with the new document, or 0 when the window has none. A missing action
  // counts as a failure, so the user is never told of a transfer that did not take place.
  const bool ok = actions_.Creer && actions_.Creer(proprietaire_, nom, chemin, octets, contenus_.empty() ? 0 : contenus_[0]);
  Informer(ok ? EcrSelectionDocumentJointSuccesTransfert : EcrSelectionDocumentJointImpossibleCopier);
  Remplir();
}

void TFicheSelectionDocumentJoint::MettreAJour() {
  const TypeAffichageDocumentJoint* l = Selection();
  if (consultation_ || !l || !actions_.ChoisirFichier) return;
  // The number is taken before the dialog opens: a dialog runs its own event loop, during which
  // lignes_ could be refilled and l left dangling.
  const uint32_t document = l->document;
  const std::string chemin = actions_.ChoisirFichier(l->chemin);
  if (chemin.empty()) return;
  std::string octets;
  if (!LireFichierChoisi(chemin, octets)) return;
  const bool ok = actions_.Remplacer && actions_.Remplacer(document, chemin, octets);
  Informer(ok ? EcrSelectionDocumentJointSuccesTransfert : EcrSelectionDocumentJointImpossibleCopier);
  Remplir();
}

// Changes no document, so it works in consultation and ends without Remplir. The number is copied
// before the dialogs, as in MettreAJour.
void TFicheSelectionDocumentJoint::Recuperer() {
  const TypeAffichageDocumentJoint* l = Selection();
  if (!l || !actions_.ChoisirCible) return;
  const uint32_t document = l->document;
  const std::string cible = actions_.ChoisirCible(l->nom);
  if (cible.empty()) return;
  // The question reads "Le fichier X existe déjà. Voulez-vous l'écraser ?", with refusal as the
  // default. Any answer but yes stops before the document is fetched, leaving the existing file as
  // it was.
  if (QFileInfo::exists(Q(cible)) &&
      AfficherBoiteDeDialogue(true, Format(EcrExporFormatUnFichierPresentSurDisque.Texte(), {cible}) + " " +
                                        EcrRechercherBaseEcraser.Texte() + " " + EcrMenusPointInter.Texte(),
                              "", false, 0, 0, 0, nullptr, MDB_Oui | MDB_Non | MDB_DefautRefus,
                              GB_Confirmation) != BD_ReponseOui)
    return;
  std::string octets;
  // Evaluated left to right: the target is written only after a successful retrieval, so a refusal
  // by the service does not touch the file.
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
  // Copied before the confirmation for the reason given in MettreAJour; l is not used after this
  // line.
  const uint32_t document = l->document;
  if (AfficherBoiteDeDialogue(true, EcrSelectionDocumentJointSuppression.Texte(), "", false, 0, 0, 0, nullptr,
                              MDB_Oui | MDB_Non | MDB_DefautRefus,
                              GB_Confirmation) != BD_ReponseOui)
    return;
  // The list is read again even after a failure, since the document may have changed or gone
  // meanwhile.
  if (!actions_.Supprimer || !actions_.Supprimer(document)) Informer(EcrSelectionDocumentJointEchecSuppression);
  Remplir();
}

}  // namespace vt
