/*
 * Checks what a logged-in user sees of groups, subjects, resources and the links between them.
 * Each test starts with Connecter, which builds the preferences, because a new subject or resource
 * takes its first state from the preference for its owner's group. The tests then change entries
 * one by one, by selection, owner, group or kind, or write a store to memory, make it anew and
 * read it back. A stored state is kept apart from what is shown: the latter heeds hidden entries
 * once Gestion(true) is set.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "base/parametres/FluxParametresUtilisateur.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "base/users/DroitsFonctionnels.h"
#include "base/users/Utilisateurs.h"
#include "data/eleves/SupRelationRessourceEleve.h"
#include "data/matieres/SupMatiere.h"
#include "data/ressources/RelationRessources.h"
#include "data/visibilite/BlocVisibilite.h"
#include "data/visibilite/EnregistrementVisibilite.h"
#include "data/visibilite/SupPreferenceVisibilite.h"
#include "data/visibilite/SupVisibiliteMatiere.h"
#include "data/visibilite/SupVisibiliteRessource.h"
#include "database/xi/Xi.h"
#include "foundation/serialisation/Flux.h"
#include "tests/base/users/UtilisateursEssai.h"
#include "tests/data/familles/BaseFamilles.h"
#include "tests/data/visibilite/BaseVisibilite.h"

namespace vt::essai {
namespace {

using G = TypeGenreRessource;

TEST_F(Visibilite, PreferencesFollowTheLoggedInUser) {
  Connecter("PROF");
  // PROF belongs to Profs, so that group starts shown and Direction hidden, while the supervisor
  // is shown as a user in his own right.
  EXPECT_TRUE(PreferenceAffichee(PV_Groupe, profs_));
  EXPECT_FALSE(PreferenceAffichee(PV_Groupe, direction_));
  EXPECT_TRUE(PreferenceAffichee(PV_Utilisateur, NumeroSuperviseur()));
  // An existing hidden entry of his own group is shown again.
  ASSERT_TRUE(ChercherGroupeUtilisateursParNumero(profs_));
  // Only the kind is passed: the number comes from the group that the search above made current.
  ASSERT_TRUE(ChercherPreferenceCourante(PV_Groupe));
  ASSERT_TRUE(ModifierPreferenceCourante(false));
  SynchroniserPreferencesVisibilite();
  EXPECT_TRUE(PreferenceAffichee(PV_Groupe, profs_));

  // The supervisor sees every group's items.
  Connecter("SPR");
  EXPECT_TRUE(PreferenceAffichee(PV_Groupe, profs_));
  EXPECT_TRUE(PreferenceAffichee(PV_Groupe, direction_));
}

TEST_F(Visibilite, PreferencesBlockDropsGoneGroupsAndRefusesOtherSizes) {
  Connecter("PROF");
  const uint32_t entrees = XiNombre(XiPreferenceVisibilite);
  TMemoryStream flux;
  ASSERT_TRUE(EcrirePreferencesVisibilite(flux));
  // The block is a head of two 4-byte words, the entry count and the entry size, then 12 bytes an
  // entry: 3 entries would give 8 + 36 = 44.
  EXPECT_EQ(flux.Size(), int64_t(8 + 12 * entrees));
  // An entry of an unknown kind is dropped too.
  const TypePreferenceVisibilite etrange{7, {}, profs_, 1, {}};
  flux.Write(&etrange, sizeof etrange);
  const uint32_t compte = entrees + 1;
  // The count is the first word of the block, so it is overwritten in place to take in the entry
  // just appended.
  flux.SetPosition(0);
  flux.Write(&compte, 4);

  ASSERT_TRUE(ChercherGroupeUtilisateursParNumero(direction_));
  ASSERT_TRUE(SupprimerGroupeUtilisateursCourant(false));
  CreerPreferencesVisibilite();
  flux.SetPosition(0);
  ASSERT_TRUE(LirePreferencesVisibilite(flux));
  // Of the entrees + 1 entries in the block, two are lost, the unknown kind and the deleted
  // Direction group, which leaves entrees - 1.
  EXPECT_EQ(XiNombre(XiPreferenceVisibilite), entrees - 1);
  EXPECT_TRUE(PreferenceAffichee(PV_Groupe, profs_));

  TMemoryStream mauvais;
  // The head announces one entry of 8 bytes instead of 12. The reader refuses it without touching
  // the entry, so the position stays just after the head.
  const uint32_t entete[2] = {1, 8};
  mauvais.Write(entete, 8);
  mauvais.Write(&etrange, sizeof etrange);
  mauvais.SetPosition(0);
  EXPECT_FALSE(LirePreferencesVisibilite(mauvais));
  EXPECT_EQ(mauvais.Position(), 8);
}

TEST_F(Visibilite, SubjectsStartFromTheirOwnersPreference) {
  Connecter("PROF");
  const uint32_t inconnu = Matiere("Libre", "PERSONNE");
  const uint32_t direction = Matiere("Direction", "ADMIN");
  const uint32_t profs = Matiere("Profs", "PROF");
  const uint32_t superviseur = Matiere("Superviseur", "SPR");
  EXPECT_TRUE(MatiereVisible(inconnu));       // owner not a known user
  EXPECT_FALSE(MatiereVisible(direction));    // his group is hidden to PROF
  EXPECT_TRUE(MatiereVisible(profs));
  EXPECT_TRUE(MatiereVisible(superviseur));
  EXPECT_FALSE(InitialiserVisibiliteMatiere(profs));  // it has its entry

  // Without entry: not visible, yet shown while the user does not apply visibility.
  ASSERT_TRUE(SupprimerVisibiliteMatiere(direction));
  EXPECT_FALSE(MatiereVisible(direction));
  // The display check takes no number and looks at the current record, so the subject has to be
  // read first.
  XiLire(XiMatiere, direction);
  EXPECT_TRUE(MatiereCouranteAffichee());
  Gestion(true);
  EXPECT_FALSE(MatiereCouranteAffichee());
  InitialiserVisibilitesMatieres();
  EXPECT_TRUE(ExisteVisibiliteMatiere(direction));

  // ADMIN, the owner of this subject, is in the group Direction, which brings the subject back to
  // visible. The next call goes by owner and leaves it alone.
  ModifierVisibiliteMatieresDuGroupe(true, "Direction");
  EXPECT_TRUE(MatiereVisible(direction));
  ModifierVisibiliteMatieresDuProprietaire(false, "PROF");
  EXPECT_FALSE(MatiereVisible(profs));
  EXPECT_TRUE(MatiereVisible(direction));
}

TEST_F(Visibilite, SubjectBlockRoundTripAndSelection) {
  Connecter("SPR");
  const uint32_t a = Matiere("A", "PROF"), b = Matiere("B", "PROF");
  // The second callback gives the selected numbers, here b alone, so the selection calls below
  // hide and examine b and not a.
  InstallerPortListeCourante({[] { return 1; }, [b] { return TCardinalDynArray{b}; }});
  ModifierVisibiliteMatieresSelection(false);
  EXPECT_TRUE(SelectionContientMatiereMasquee());
  EXPECT_FALSE(SelectionContientMatiereVisible());
  TMemoryStream flux;
  ASSERT_TRUE(EcrireVisibilitesMatieres(flux));
  const uint32_t compte = XiNombre(XiVisibiliteMatiere);
  ASSERT_FALSE(Table("MATIERE")->SupprimerArticle(a));  // its entry goes with it
  EXPECT_EQ(XiNombre(XiVisibiliteMatiere), compte - 1);
  // The store is made anew before reading, so b's hidden state can only come back from the stream,
  // which was written while a still existed.
  CreerVisibilitesMatieres();
  flux.SetPosition(0);
  ASSERT_TRUE(LireVisibilitesMatieres(flux));
  EXPECT_EQ(XiNombre(XiVisibiliteMatiere), compte - 1);  // the gone subject's entry dropped
  EXPECT_FALSE(MatiereVisible(b));
  uint8_t applique = 1;
  XiLire(XiMatiere, b);
  // The result goes into the current record, hence the XiLire of b just before. With applique at
  // 1, the hidden entry gives 0 in Visible.
  ReporterVisibiliteMatiere(&applique);
  EXPECT_EQ(MatiereCourante().Visible, 0);
  EXPECT_TRUE(ExisteMatiereMasquee());
}

TEST_F(Visibilite, ResourceBlockAndFlags) {
  Connecter("PROF");
  // RessourceDe sets the owner after creation and then makes the entry again, so the first state
  // follows the owner named here.
  const uint32_t prof = RessourceDe(G::Professeur, "Durand", "ADMIN");
  const uint32_t salle = RessourceDe(G::Salle, "S1", "PROF");
  EXPECT_FALSE(RessourceVisible(prof));  // his owner's group is hidden
  EXPECT_TRUE(RessourceVisible(salle));
  EXPECT_FALSE(InitialiserVisibiliteRessource(salle));

  // An entry whose resource now has another kind is dropped on reading.
  TMemoryStream flux;
  ASSERT_TRUE(EcrireVisibiliteRessource(flux));
  TypeVisibiliteRessource autre{};
  // The identity is that of the professor but the kind says room. Visible is 1, so if this entry
  // were wrongly accepted the professor would turn visible, which the check after reading would
  // catch.
  autre.Ident = Ressources()->IdentDeNumero(prof);
  autre.Genre = G::Salle;
  autre.Visible = 1;
  flux.Write(&autre, sizeof autre);
  // One more than the store holds, to count the appended entry; once that one is dropped, the
  // store is back to compte - 1.
  const uint32_t compte = XiNombre(XiVisibiliteRessource) + 1;
  flux.SetPosition(0);
  flux.Write(&compte, 4);
  CreerVisibiliteRessource();
  flux.SetPosition(0);
  ASSERT_TRUE(LireVisibiliteRessource(flux));
  EXPECT_EQ(XiNombre(XiVisibiliteRessource), compte - 1);
  EXPECT_FALSE(RessourceVisible(prof));

  // Without entry: hidden, yet shown while visibility is not applied.
  ASSERT_TRUE(SupprimerVisibiliteRessource(salle));
  EXPECT_FALSE(RessourceVisible(salle));
  EXPECT_TRUE(RessourceVisibleSelonParametres(salle));
  Gestion(true);
  EXPECT_FALSE(RessourceVisibleSelonParametres(salle));

  TMemoryStream mauvais;
  const uint32_t entete[2] = {1, 12};
  mauvais.Write(entete, 8);
  mauvais.SetPosition(0);
  EXPECT_FALSE(LireVisibiliteRessource(mauvais));
}

TEST_F(Visibilite, LinksAndPartsFollowTheirResources) {
  Connecter("SPR");
  Gestion(true);
  const uint32_t classe = RessourceDe(G::Classe, "L1", "SPR");
  // The TD sits in a partition of the class. Its own entry stays visible throughout, and only the
  // check according to the settings also looks at the class.
  const uint32_t td = RessourceDe(G::TD, "TD1", "SPR", Partition(classe, "Groupes"));
  // Order matters here: reading the class makes it current, the search finds the entry of the
  // current resource, and the change applies to the entry found.
  ASSERT_TRUE(XiLire(XiRessource, classe));
  ASSERT_TRUE(ChercherVisibiliteRessourceCourante());
  ASSERT_TRUE(ModifierVisibiliteRessourceCourante(false));
  ASSERT_TRUE(XiLire(XiRessource, td));
  EXPECT_TRUE(RessourceCouranteVisible());
  EXPECT_FALSE(RessourceCouranteVisibleSelonParametres());  // its class is hidden

  // A room group hidden itself with one visible room keeps its link visible.
  const uint32_t groupe = Salle("Bloc", 2), s1 = Salle("S1"), s2 = Salle("S2");
  Lier(groupe, s1);
  Lier(groupe, s2);
  // Both ends of this link are the room group, so its visibility depends on the group and the
  // rooms in it. Hiding groupe and s1 below leaves s2 to keep it visible.
  const uint32_t lien = Lier(groupe, groupe);
  for (uint32_t s : {groupe, s1}) {
    ASSERT_TRUE(XiLire(XiRessource, s));
    ASSERT_TRUE(ChercherVisibiliteRessourceCourante());
    ModifierVisibiliteRessourceCourante(false);
  }
  // The calculation works on the current link and leaves its result in that record's visible
  // field, so the link is read again after the resources have changed.
  ASSERT_TRUE(XiLire(XiRelationRessources, lien));
  CalculerVisibiliteRelationCourante(true);
  EXPECT_EQ(XiRelationRessources->visible, 1);
  // Hides the remaining room s2 along with the others, so nothing holds the link up and its result
  // goes from 1 to 0.
  ModifierVisibiliteDuGenre(G::Salle, false);
  ASSERT_TRUE(XiLire(XiRelationRessources, lien));
  CalculerVisibiliteRelationCourante(true);
  EXPECT_EQ(XiRelationRessources->visible, 0);
  // With false, visibility is not applied, and the link counts as visible although its rooms are
  // all hidden.
  CalculerVisibiliteRelationCourante(false);
  EXPECT_EQ(XiRelationRessources->visible, 1);
}

TEST_F(Visibilite, TheUsersChoicesTravelInTheStream) {
  Connecter("PROF");
  const uint32_t a = Matiere("A", "PROF"), b = Matiere("B", "PROF");
  const uint32_t salle = RessourceDe(G::Salle, "S1", "PROF");
  ASSERT_TRUE(XiLire(XiMatiere, b));
  // Clears the extraction mark of b alone, so the stream has to carry a 0 for b beside the 1 of a.
  // XiModifier then stores the changed current record.
  MatiereCourante().Extrait = 0;
  XiModifier(XiMatiere);
  XiLire(XiMatiere, a);
  ASSERT_TRUE(ChercherVisibiliteMatiereCourante());
  ModifierVisibiliteMatiereCourante(false);
  ModifierVisibiliteDuGenre(G::Salle, false);
  TMemoryStream flux;
  // Written after the choices and before c exists, so the stream holds nothing about c.
  EcrireParametresUtilisateur(flux);

  // Everything made anew, then read back.
  const uint32_t c = Matiere("C", "PROF");
  CreerVisibilitesMatieres();
  CreerVisibiliteRessource();
  flux.SetPosition(0);
  LireParametresUtilisateur(flux, nullptr);
  EXPECT_FALSE(MatiereVisible(a));
  EXPECT_TRUE(MatiereVisible(b));
  EXPECT_TRUE(MatiereVisible(c));  // completed from its owner's group
  EXPECT_FALSE(RessourceVisible(salle));
  EXPECT_TRUE(PreferenceAffichee(PV_Groupe, profs_));
  TypeMatiereXi m;
  // The marks are read from the stored records into a local copy: b keeps its 0, while c, unknown
  // to the stream, has 1.
  for (auto [n, extrait] : {std::pair{a, 1}, {b, 0}, {c, 1}}) {
    ASSERT_TRUE(XiLireDans(XiMatiere, n, &m));
    EXPECT_EQ(m.Extrait, extrait) << n;
  }
}

}  // namespace
}  // namespace vt::essai
