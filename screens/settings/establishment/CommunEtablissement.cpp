#include "screens/settings/establishment/CommunEtablissement.h"

#include <QLabel>

#include "base/users/Sessions.h"
#include "base/users/Utilisateurs.h"

namespace vt {

bool EtablissementModifiable() { return UtilisateurCourantEstAdministrateur() && ModeConnexion() != MC_Consultation; }

QLabel* TitrePage(QWidget* page, const QString& texte) {
  auto* titre = new QLabel(texte, page);
  titre->setObjectName("PanelTitre");
  QFont f = titre->font();
  f.setBold(true);
  titre->setFont(f);
  titre->setStyleSheet("background-color: #4A6FA5; color: white; padding: 3px;");
  titre->setGeometry(0, 0, 740, 22);
  return titre;
}

bool AppelSilencieux(const std::function<void()>& appel) {
  try {
    appel();
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace vt
