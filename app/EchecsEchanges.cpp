#include "app/EchecsEchanges.h"

#include <QApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>

#include "app/ApplicationVT.h"
#include "exchange/files/EchangesAutomatiques.h"
#include "ui/toolkit/legacy/Registre.h"

namespace vt {

namespace {

constexpr const char* NomLigne = "EchecsEchanges";

void Conserver(const std::vector<std::string>& echecs) {
  std::string texte;
  for (const std::string& e : echecs) texte += (texte.empty() ? "" : "\n") + e;
  TRegistre().EcrireChaine(CleEchecsEchanges, NomEchecsEchanges, texte);
}

// The main window when the program shows one (never made for this).
QMainWindow* FenetrePrincipale() {
  if (!QApplication::instance()) return nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* fenetre = qobject_cast<TEcranPrincipal*>(w); fenetre && fenetre->isVisible()) return fenetre;
  return nullptr;
}

// One failure, one line: the settings keep the failures one a line and the
// bar shows them on one. A failure told on several lines (the refused lines
// under their count) is joined with spaces; the journal keeps it as told.
std::string SurUneLigne(const std::string& texte) {
  std::string ligne;
  bool saut = false;
  for (char c : texte) {
    if (c == '\n' || c == '\r') {
      while (!ligne.empty() && ligne.back() == ' ') ligne.pop_back();
      saut = true;
    } else if (!(saut && c == ' ')) {
      if (saut && !ligne.empty()) ligne += ' ';
      saut = false;
      ligne += c;
    }
  }
  return ligne;
}

}  // namespace

std::vector<std::string> EchecsEchangesNonVus() {
  std::vector<std::string> echecs;
  const std::string texte = TRegistre().LireChaine(CleEchecsEchanges, NomEchecsEchanges);
  for (size_t debut = 0; debut < texte.size();) {
    size_t fin = texte.find('\n', debut);
    if (fin == std::string::npos) fin = texte.size();
    if (fin > debut) echecs.push_back(texte.substr(debut, fin - debut));
    debut = fin + 1;
  }
  return echecs;
}

void MontrerEchecsEchanges(QMainWindow& fenetre) {
  const std::vector<std::string> echecs = EchecsEchangesNonVus();
  if (echecs.empty()) return;
  QStatusBar* barre = fenetre.statusBar();
  auto* ligne = barre->findChild<QPushButton*>(NomLigne);
  if (!ligne) {
    // A flat button: the planner's click says he has seen them, and the
    // bar goes with them.
    ligne = new QPushButton(barre);
    ligne->setObjectName(NomLigne);
    ligne->setFlat(true);
    ligne->setStyleSheet("QPushButton { color: #B00000; text-align: left; border: none; padding: 2px 4px; }");
    ligne->setToolTip(QString::fromStdString(EchecsEchanges_RS_Masquer.Texte()));
    barre->addWidget(ligne, 1);
    QObject::connect(ligne, &QPushButton::clicked, barre, [barre] {
      Conserver({});
      barre->hide();
    });
  }
  // The latest first; the bar holds one line, the tooltip them all.
  QString texte, tous;
  for (auto it = echecs.rbegin(); it != echecs.rend(); ++it) {
    const QString e = QString::fromStdString(*it);
    texte += (texte.isEmpty() ? "" : "   |   ") + e;
    tous += e + "\n";
  }
  ligne->setText(texte);
  ligne->setToolTip(tous + QString::fromStdString(EchecsEchanges_RS_Masquer.Texte()));
  barre->show();
}

void InstallerEchecsEchanges() {
  EchangesAutomatiquesInstalles().SignalerEchec = [](const std::string& texte) {
    std::vector<std::string> echecs = EchecsEchangesNonVus();
    echecs.push_back(SurUneLigne(texte));
    Conserver(echecs);
    if (QMainWindow* fenetre = FenetrePrincipale()) MontrerEchecsEchanges(*fenetre);
  };
}

}  // namespace vt
