// Step 10: the teachers' statuses, which belong to the apprenticeship-centre
// mode: the mode switched on in "Paramètres > Modules optionnels > CFA",
// two statuses typed there with their annual service and T1 hours, the
// first made the default; each given to a teacher in the teachers'
// statutory base, and a new teacher taking the default one; the services
// display shows each teacher's statutory service and his gap to it; then
// the base saved, the program left and started again, and everything of
// the road found in the base, the statuses with it. The mode changes what
// the placement, views and outputs see: the step comes after the others,
// on the base the last one saved.

#include <QAbstractItemView>
#include <QStringList>
#include <optional>

#include "app/Lancement.h"
#include "base/parametres/ParametresConfiguration.h"
#include "data/ressources/AccesRessources.h"
#include "data/statuts/SupStatut.h"
#include "database/xi/Xi.h"
#include "screens/curriculum/services/AffichageServices.h"
#include "screens/resources/lists/ListeProfesseursCFA.h"
#include "screens/settings/establishment/StatutsEnseignants.h"
#include "screens/settings/pages/ArbresOnglets.h"
#include "tests/road/CoursEtVues.h"
#include "tests/road/Faits.h"
#include "tests/road/PremieresEtapes.h"
#include "tests/road/Route.h"
#include "ui/lists/skin/AscenseursListe.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"

namespace vt::route {
namespace {

using G = TypeGenreRessource;

// A status typed on the statuses' page, and the teacher given it.
struct StatutDeLaRoute {
  const char* nom;
  const char* quotite;  // as typed
  int32_t centiemes;    // as stored
  const char* t1;
  int32_t t1Centiemes;
  const char* nomProfesseur;
  const char* prenomProfesseur;
};
const StatutDeLaRoute Statuts[] = {{"Formateur", "800h00", 80000, "500h00", 50000, "RIVIERE", "Anne"},
                                   {"Intervenant", "450h00", 45000, "300h00", 30000, "DURAND", "Pierre"}};
// The teacher made once the first status is the default one.
const StatutDeLaRoute Nouveau{"Formateur", "800h00", 80000, "500h00", 50000, "SENTIER", "Luc"};

// The status's row in the statuses picker (from 1): the statuses by name.
int32_t RangDuStatut(uint32_t statut) {
  if (!XiStatutProfesseur) return 0;
  TPositionXi position(XiStatutProfesseur);
  for (uint32_t rang = 1; rang <= XiNombre(XiStatutProfesseur); ++rang)
    if (XiArticleDeRang(XiStatutProfesseur, rang, IndexStatutNom) == statut) return int32_t(rang);
  return 0;
}

// A duration as the services display writes it ("-12h30", " 8h00"), in
// minutes; an empty cell is none.
int64_t MinutesDuTexte(QString t) {
  t = t.trimmed();
  const bool negatif = t.startsWith('-');
  if (negatif) t = t.mid(1).trimmed();
  const qsizetype h = t.indexOf('h');
  const int64_t minutes = h < 0 ? 0 : t.left(h).toLongLong() * 60 + t.mid(h + 1).toLongLong();
  return negatif ? -minutes : minutes;
}

// The teacher, 0 when none bears that name and first name.
uint32_t Professeur(const StatutDeLaRoute& s) {
  return ChercherRessourceParNomPrenom(G::Professeur, s.nomProfesseur, s.prenomProfesseur) ? XiArticleCourant(XiRessource)
                                                                                            : 0;
}

TEST_F(Route, Etape10_Statuts) {
  std::optional<Programme> programme;
  programme.emplace();
  ASSERT_NE(Reprendre(*programme, 10), nullptr);
  essai::TEntreesEnLigne entrees;

  // The statuses' page: the mode's switch ticked, which opens the list to
  // entries; the two names typed one after the other on its creation row,
  // then each status's annual service and T1 hours in their cells.
  bool pageVue = false;
  autre = SurFenetreParametres([&](QWidget* page) {
    auto* fiche = qobject_cast<TFicheParametreCCCAStatutsEnseignants*>(page);
    ASSERT_NE(fiche, nullptr) << "the statuses' page";
    pageVue = true;
    EXPECT_FALSE(fiche->Active()) << "the mode was on before the switch";
    TQLSkinCheckBox* cfa = fiche->CheckBoxActiverCFA();
    ASSERT_TRUE(cfa->isEnabled()) << "the switch is not offered to the planner";
    if (!cfa->Checked()) QTest::mouseClick(cfa, Qt::LeftButton, {}, QPoint(8, cfa->height() / 2));
    ASSERT_TRUE(QTest::qWaitFor([fiche] { return fiche->Active(); }, 3000)) << "the switch left the page closed";
    Capturer(10, "cfa", page->window());
    TQLSkinListe* l = fiche->ListeStatuts();
    const auto colonne = [l](int c) { return l->PositionAffichageColonne(l->IndiceColonne(QString::number(c + 1))) - 1; };
    using F = TFicheParametreCCCAStatutsEnseignants;
    EXPECT_TRUE(CreerSurLaLigne(l, colonne(F::ColNom), {Statuts[0].nom, Statuts[1].nom}, entrees));
    for (const StatutDeLaRoute& s : Statuts) {
      SCOPED_TRACE(s.nom);
      ASSERT_TRUE(QTest::qWaitFor([&s] { return NumeroStatutDeNomBaseCourante(s.nom) != 0; }, 5000)) << "not created";
      const uint32_t statut = NumeroStatutDeNomBaseCourante(s.nom);
      for (const auto& [c, texte] : {std::pair{int(F::ColQuotite), s.quotite}, std::pair{int(F::ColT1), s.t1}})
        EXPECT_TRUE(SaisirDansLaCellule(l, colonne(c), fiche->LigneDeStatut(statut), {texte}, entrees));
      TypeStatutProfesseurXi lu{};
      ASSERT_TRUE(XiLireDans(XiStatutProfesseur, statut, &lu));
      EXPECT_EQ(lu.Quotite, s.centiemes);
      EXPECT_EQ(lu.T1, s.t1Centiemes);
    }
    // The first status made the default in its list: the teachers made
    // from now on take it. The list's choice is taken once the click that
    // opened it is past a double click's time.
    TQLbsSkinComboBox* defaut = fiche->StatutParDefaut();
    const int index = defaut->findText(Statuts[0].nom);
    ASSERT_GE(index, 0) << "the new status is not offered as the default";
    QTest::mouseClick(defaut, Qt::LeftButton);
    QAbstractItemView* vue = defaut->view();
    ASSERT_TRUE(QTest::qWaitFor([vue] { return vue->isVisible(); }, 3000)) << "the default status list did not open";
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, vue->visualRect(vue->model()->index(index, 0)).center());
    EXPECT_TRUE(QTest::qWaitFor([] { return NumeroStatutParDefaut() == NumeroStatutDeNomBaseCourante(Statuts[0].nom); }, 3000))
        << "the default status was not changed";
    Capturer(10, "statuts", page->window());
  });
  Choisir(Texte(EcrMenusParametres), Texte(EcrParametreNouveauModulesOptionnels), Texte(SupConstCFA));
  autre = {};
  ASSERT_TRUE(pageVue) << "the settings window did not show the statuses' page";
  const TParametresConfiguration* configuration = ParametresConfigurationDe(BaseCourante());
  ASSERT_TRUE(configuration && configuration->ActivationCFA());
  Noter("cfa", "1");
  for (const StatutDeLaRoute& s : Statuts)
    if (NumeroStatutDeNomBaseCourante(s.nom)) Noter("statut", std::string(s.nom) + "=" + std::to_string(s.centiemes));

  // The teachers' statutory base: a click on a teacher's status cell opens
  // the statuses picker; the status chosen and validated, the change
  // confirmed with the weekly contributions carried over.
  auto* base = dynamic_cast<TFicheListeProfesseursCFA*>(OuvrirOnglet(ecran_, "PROFESSEURS", "CFABASESTATUTAIRE"));
  ASSERT_NE(base, nullptr) << "no statutory base on the teachers tab once the mode is on";
  Capturer(10, "base-statutaire-avant");
  TQLSkinListe* l = base->Liste();
  ASSERT_GE(l->IndiceColonne("ColProfStatut"), 0) << "no status column";
  const int32_t colonneStatut = l->PositionAffichageColonne(l->IndiceColonne("ColProfStatut")) - 1;
  for (const StatutDeLaRoute& s : Statuts) {
    SCOPED_TRACE(s.nomProfesseur);
    const uint32_t professeur = Professeur(s), statut = NumeroStatutDeNomBaseCourante(s.nom);
    ASSERT_NE(professeur, 0u);
    const int32_t rang = RangDuStatut(statut), ligne = LigneDeLaRessource(base, professeur);
    ASSERT_GT(rang, 0);
    ASSERT_GT(ligne, 0) << "the teacher is not in the statutory base";
    // The picker answered at its first showing, its status's row clicked
    // until it stands selected (the list may not be laid out at once);
    // shown again, it is closed and counted.
    int ouvertures = 0;
    bool repondu = false;
    autre = [&ouvertures, &repondu, rang](QWidget* modale) {
      auto* choix = qobject_cast<TFicheSelection*>(modale);
      if (!choix || !choix->isVisible()) {
        repondu = false;
        return choix != nullptr;
      }
      if (repondu) return true;
      TQLSkinListe* lignes = choix->ListeSelection();
      if (ouvertures == 0 && (lignes->NombreSelections() != 1 || lignes->LigneSelectionnee(1) != uint32_t(rang))) {
        lignes->CliquerLigne(uint32_t(rang));
        return true;
      }
      repondu = true;
      QTest::mouseClick(++ouvertures == 1 ? choix->BoutonValider() : choix->BoutonAnnuler(), Qt::LeftButton);
      return true;
    };
    reponse = "Oui";
    const size_t avant = messages.size();
    EXPECT_TRUE(SaisirDansLaCellule(l, colonneStatut, l->Liste()->FixedRows() + ligne - 1, {}, entrees));
    const auto donne = [professeur, statut, &s] {
      TypeRessourceXi r{};
      return TRessource::Lire(professeur, r) && r.prof.statut == statut && r.prof.quotiteService == s.centiemes;
    };
    EXPECT_TRUE(QTest::qWaitFor(donne, 5000)) << "the teacher was not given the status and its service";
    autre = {};
    reponse.clear();
    EXPECT_EQ(ouvertures, 1) << "the statuses picker was shown " << ouvertures << " times";
    // The confirmation was the one box the change showed.
    EXPECT_EQ(messages.size(), avant + 1);
    messages.resize(avant);
    if (donne()) Noter("professeur-statut", std::string(s.nomProfesseur) + "/" + s.prenomProfesseur + "=" + s.nom);
  }
  Capturer(10, "base-statutaire");

  // A teacher made on the teachers list's creation row takes the default
  // status, and its annual service.
  ASSERT_NE(OuvrirOnglet(ecran_, "PROFESSEURS"), nullptr);
  EXPECT_TRUE(CreerSurLaLigne(AffichageListeCourant(), "ColProfNom", {Nouveau.nomProfesseur, Nouveau.prenomProfesseur}, entrees));
  EXPECT_TRUE(QTest::qWaitFor([] { return Professeur(Nouveau) != 0; }, 10000)) << "the teacher was not made";
  {
    TypeRessourceXi r{};
    EXPECT_TRUE(TRessource::Lire(Professeur(Nouveau), r) && r.prof.statut == NumeroStatutDeNomBaseCourante(Nouveau.nom) &&
                r.prof.quotiteService == Nouveau.centiemes)
        << "the new teacher has status " << r.prof.statut << " and service " << r.prof.quotiteService;
    if (r.prof.statut == NumeroStatutDeNomBaseCourante(Nouveau.nom) && r.prof.quotiteService == Nouveau.centiemes)
      Noter("professeur-statut", std::string(Nouveau.nomProfesseur) + "/" + Nouveau.prenomProfesseur + "=" + Nouveau.nom);
  }
  Capturer(10, "nouveau-professeur");

  // The teachers' services at the teachers' level: each one's statutory
  // service, and the gap of his hours to it.
  ASSERT_TRUE(CliquerAffichage(ecran_, "PROFESSEURS", "SERVICE"));
  TFicheAffichageServices* services = TFicheAffichageServices::Instance();
  ASSERT_NE(services, nullptr);
  QWidget* niveau = services->Liste()->AscenseurV()->Niveau(4 - 2);
  ASSERT_NE(niveau, nullptr);
  QTest::mouseClick(niveau, Qt::LeftButton, {}, niveau->rect().center());
  Attendre();
  Capturer(10, "services");
  const int lignes = int(services->Affichees().size());
  for (const StatutDeLaRoute& s : {Statuts[0], Statuts[1], Nouveau}) {
    SCOPED_TRACE(s.nomProfesseur);
    int trouvee = -1;
    for (int i = 0; i < lignes && trouvee < 0; ++i)
      if (services->Cellule(i, "ColProfesseurSP").startsWith(s.nomProfesseur)) trouvee = i;
    ASSERT_GE(trouvee, 0) << "the teacher has no line in the services";
    const QString apport = services->Cellule(trouvee, "ColApportSP"), ecart = services->Cellule(trouvee, "ColEcartApportSP"),
                  total = services->Cellule(trouvee, "ColDureeTotaleSP");
    EXPECT_EQ(apport.trimmed(), s.quotite);
    EXPECT_EQ(MinutesDuTexte(ecart), MinutesDuTexte(total) - s.centiemes * 60 / 100)
        << "gap " << ecart.toStdString() << ", total " << total.toStdString();
  }

  // Saved, left, started again: the road's facts, the statuses among them.
  ASSERT_NE(Relancer(programme, 10), nullptr);
  VerifierFaits(Dossier());
  ecran_->close();
}

}  // namespace
}  // namespace vt::route
