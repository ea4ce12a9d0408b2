#include "printing/screens/courses-of-resource/EcrImpCoursDeRessource.h"

#include <set>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPolygon>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <bit>
#include <cmath>

#include "base/parametres/ParametresLibelleHeure.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "base/users/DroitsFonctionnels.h"
#include "domain/acces/AccesCours.h"
#include "data/eleves/SupEleve.h"
#include "data/joursferies/SupJourFerie.h"
#include "data/matieres/SupMatiere.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "data/textes/TextesRessources.h"
#include "foundation/serialisation/Proprietes.h"
#include "domain/sites/SingletonSites.h"
#include "printing/DessinImp.h"
#include "printing/dialogs/EnTeteEmail.h"
#include "printing/dialogs/RubriquesCours.h"
#include "foundation/calendar/Calendrier.h"
#include "foundation/calendar/Dates.h"
#include "printing/listes/FormateurColonne.h"
#include "printing/listes/ImprimanteListe.h"
#include "printing/listes/RapportListe.h"
#include "printing/product/DefinitionImpressionVT.h"
#include "printing/product/ImprimableEmploi.h"
#include "printing/product/ListesImpression.h"
#include "printing/product/rules/DecomptesDonnees.h"
#include "printing/product/rules/GenresImpression.h"
#include "printing/rules/ExceptionsImpression.h"
#include "screens/courses/actions/ChoixEtatsCours.h"
#include "screens/courses/colonnes/CellulesCours.h"
#include "screens/courses/ressource/AffichageCoursRessource.h"
#include "screens/courses/ressource/rules/SourceCoursRessource.h"
#include "ui/toolkit/forms/SaisieDate.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"

namespace vt {

using namespace coursressource;

uint8_t GenreDeLOnglet(const std::string& onglet) {
  if (onglet == "PROFESSEURS") return kEnseignants;
  if (onglet == "CLASSES") return kDiplomes;
  if (onglet == "ETUDIANTS") return kEleves;
  if (onglet == "GROUPES") return kGroupes;
  return 0;
}

namespace {
// Keys the language module may lack: their French texts stand here.
const TChaineRessource CoursRessource_Dates{"SupConstDates", "Dates"};
const TChaineRessource CoursRessource_Niveaux[4][2] = {
    {{"EcrImpCoursDeRessourceCumulEnseignant1", "Enseignant"},
     {"EcrImpCoursDeRessourceCumulEnseignant2", "Enseignant / type ou famille"}},
    {{"EcrImpCoursDeRessourceCumulDiplome1", "Diplôme"},
     {"EcrImpCoursDeRessourceCumulDiplome2", "Diplôme / type ou famille"}},
    {{"EcrImpCoursDeRessourceCumulEtudiant1", "Étudiant"},
     {"EcrImpCoursDeRessourceCumulEtudiant2", "Étudiant / type ou famille"}},
    {{"EcrImpCoursDeRessourceCumulRegroupement1", "Regroupement"},
     {"EcrImpCoursDeRessourceCumulRegroupement2", "Regroupement / type ou famille"}}};
const TChaineRessource CoursRessource_Presentation{"EcrImpCoursDeRessourcePresentation", "Présentation"};
const TChaineRessource CoursRessource_Titre{"EcrImpressionEmploiTitre", "Titre"};
const TChaineRessource CoursRessource_TitreEleve{"EcrImpressionEmploiTitrePourEleve", "Titre"};
const TChaineRessource CoursRessource_CoursAImprimer{"EcrImpCoursDeRessourceCoursAImprimer", "Cours à imprimer"};
const TChaineRessource CoursRessource_EtatsCours{"EcrImpCoursListeEtatsCours", "Etats des cours imprimés :"};
const TChaineRessource CoursRessource_PourDiplome{"EcrImpressionEmploiPourDiplome", "Pour un diplôme :"};
const TChaineRessource CoursRessource_PourTD{"EcrImpressionEmploiPourTD", "Pour un TD :"};
const TChaineRessource CoursRessource_PourOption{"EcrImpressionEmploiPourOption", "Pour une option :"};
const TChaineRessource CoursRessource_CoursDuDiplome{"SupConstCours_du_diplôme4", "cours du diplôme"};
const TChaineRessource CoursRessource_CoursDesTD{"SupConstCours_des_tds5", "cours des TD"};
const TChaineRessource CoursRessource_CoursDesOptions{"SupConstCours_des_options3", "cours des options"};
const TChaineRessource CoursRessource_PartiesLiees{"SupConstAvecCoursTdsOptionsLies",
                                                   "avec les cours des TD et options liés"};
const TChaineRessource CoursRessource_Matiere{"SupConstMatiere", "matière"};
const TChaineRessource CoursRessource_Diplome{"SupConstDiplome", "diplôme"};
const TChaineRessource CoursRessource_Enseignant{"SupConstEnseignant", "enseignant"};
const TChaineRessource CoursRessource_DetailSeances{"SupConstDetailDesSeances", "détail des séances"};
const TChaineRessource CoursRessource_EtatEnEchec{"SupConstEtatEnEchec", "en échec"};
const TChaineRessource CoursRessource_EtatImpose{"SupConstEtatImpose", "imposés"};
const TChaineRessource CoursRessource_EtatPose{"SupConstEtatPose", "placés"};
const TChaineRessource CoursRessource_EtatAPoser{"SupConstEtatAPoser", "à placer"};
const TChaineRessource CoursRessource_EtatNonPlacable{"SupConstEtatNonPlacable", "non plaçables"};
const TChaineRessource CoursRessource_PeriodeImpression{"SupImpressionDefinitionPeriodeImpression",
                                                       "Période d'impression"};
const TChaineRessource CoursRessource_InformationsDesCours{"EcrImpCoursDeRessourceInformationDesCours",
                                                           "Informations des cours"};
}  // namespace

namespace {

QString Qs(const std::string& s) { return QString::fromStdString(s); }

bool EstGroupe(uint32_t r) { return r && TRessource::Genre(r) == TypeGenreRessource::Groupe; }

std::string NomDe(uint8_t genre, uint32_t r) { return genre == kEleves ? NomEleve(r) : NomRessource(r); }

// A group's name, then its components' names.
std::string TexteGroupe(uint32_t g) {
  TCardinalDynArray composantes;
  ComposantesDuGroupe(g, composantes);
  std::string t = NomRessource(g);
  if (composantes.empty()) return t;
  t += " : ";
  for (size_t i = 0; i < composantes.size(); ++i) t += (i ? ", " : "") + NomRessource(composantes[i]);
  return t;
}

std::string Joindre(const std::vector<uint32_t>& numeros) {
  std::string t;
  for (uint32_t n : numeros) t += (t.empty() ? "" : ", ") + NomRessource(n);
  return t;
}

int32_t JoursParSemaine() { return std::max<int32_t>(TTempsVT::JoursOuvres().Nombre(), 1); }

// The working day of a date as the display counts days (JourPeriode); a
// date on no working day of the year gives the first or the last one.
int64_t JourPeriodeDeDate(double date, bool fin) {
  for (int32_t s = PremiereSemaineAnnee; s <= DerniereSemaineAnnee; ++s)
    for (int32_t j = 0; j < JoursParSemaine(); ++j)
      if (DateJourPeriode(s, j) == date) return JourPeriode(s, j);
  return fin ? JourPeriode(DerniereSemaineAnnee, JoursParSemaine() - 1) : JourPeriode(PremiereSemaineAnnee, 0);
}

}  // namespace

// ---- The rows' sources ----------------------------------------------------------------------

TSourceCumul SourceCumulDeLAffichage(const TFicheAffichageCoursDeRessource& affichage, uint8_t genre,
                                     const TOptionsCumul& options) {
  TSourceCumul s;
  const TFicheAffichageCoursDeRessource* a = &affichage;
  const TOptionsCumul* o = &options;
  s.Lignes = [a, o, genre](const std::vector<uint32_t>& ressources) {
    const bool cumul = o->TriListe == 1, inverse = o->LieesAvantMatiere;
    // The print's own period, as days of the weeks.
    TPeriode periode{JourPeriodeDeDate(o->DateDebut, false), JourPeriodeDeDate(o->DateFin, true)};
    const std::vector<TLigneCoursRessource> lignes = a->CalculerLignes(ressources, cumul, inverse, &periode);
    auto texte = [&](const TLigneCoursRessource& l, const char* c) {
      return a->TexteCelluleMode(l, c, cumul, inverse).toStdString();
    };
    const bool apport = genre == kEnseignants;
    std::vector<TLigneCumulSource> sources;
    sources.reserve(lignes.size());
    for (const TLigneCoursRessource& l : lignes) {
      TLigneCumulSource x;
      x.Niveau = l.niveau;
      x.Ressource = l.principale;
      x.Etat = l.etat;
      x.HorsDecompte = l.horsDecompte;
      x.Prevue = l.cours == 0 && l.duree == 0 && l.attendu != 0;
      x.AvecCours = l.cours != 0;
      x.Placee = l.placee;
      x.Mobile = l.mobile;
      x.ApportPositif = l.attendu > 0;
      x.EcartNul = l.ecart == 0;
      x.LibelleRessources = texte(l, "RessourcePrincipale");
      x.LibelleEtudiants = texte(l, "RessourcePrincipaleEleve");
      x.LibelleFamille = texte(l, "DeploiementNiveau2");
      x.LibelleMatiere = texte(l, "Matiere");
      x.LibelleLiees = texte(l, "RessourceSecondaire");
      x.LibelleSalles = texte(l, "Salle");
      x.TexteDuree = TexteDureeSecondes(l.duree);
      x.TextePonderation = texte(l, "DureePonderee");
      x.TexteTotal = texte(l, "DureeTotale");
      x.TexteApport = texte(l, apport ? "ApportDuree" : "CursusDuree");
      x.TexteEcart = texte(l, apport ? "ApportEcart" : "CursusEcart");
      if (l.niveau == 4) {
        const int32_t rang = int32_t(l.date - int64_t(l.semaine) * 7);
        x.Ferie = !l.mobile && EstJourFerie(DateJourPeriode(l.semaine, rang));
        // The date and hour of the occurrence, as the display writes them.
        if (!l.mobile && l.placee) {
          const uint32_t parJour = std::max<uint32_t>(PlacesParJour(), 1);
          x.TexteDate = (LocaleProgramme().toString(DateQt(DateJourPeriode(l.semaine, rang)), QStringLiteral("ddd dd/MM ")) +
                         Qs(LibelleHeure(2 * (l.place % parJour))))
                            .toStdString();
        }
        const QString du = DateQt(DateJourPeriode(l.semaine, 0)).toString(QStringLiteral("dd/MM")),
                      au = DateQt(DateJourPeriode(l.semaine, JoursParSemaine() - 1)).toString(QStringLiteral("dd/MM"));
        x.TexteSemaine = TraduireCle("SupConstDuDate") + " " + du.toStdString() + " " + TraduireCle("SupConstAuDate") +
                         " " + au.toStdString();
      }
      for (uint32_t r : l.autres)
        if (EstGroupe(r)) x.Groupes.push_back(r);
      sources.push_back(std::move(x));
    }
    return sources;
  };
  s.Existe = [genre](uint32_t r) { return !NomDe(genre, r).empty(); };
  s.TexteComposantes = TexteGroupe;
  return s;
}

TSourceKVD SourceKVDDeLaBase(uint8_t genre, const TOptionsKVD& options) {
  TSourceKVD s;
  s.Calendrier.CompterFeries = ParametresUtilisateur().ComptabiliserJoursFeries();
  s.Calendrier.SemaineFeriee = [](int32_t w) {
    for (int32_t j = 0; j < JoursParSemaine(); ++j)
      if (!EstJourFerie(DateJourPeriode(w, j))) return false;
    return true;
  };
  s.Calendrier.JourFerie = [](int32_t w, int32_t jour) { return EstJourFerie(DateJourPeriode(w, jour - 1)); };
  s.Calendrier.Date = [](int32_t w, int32_t jour) { return DateJourPeriode(w, jour - 1); };
  s.Calendrier.PremierJour = [](int32_t w) { return DateJourPeriode(w, 0); };
  s.Calendrier.DernierJour = [](int32_t w) { return DateJourPeriode(w, JoursParSemaine() - 1); };
  s.Relations.Genre = [](uint32_t r) -> uint8_t { return uint8_t(TRessource::Genre(r)); };
  s.Relations.Composantes = [](uint32_t g) {
    TCardinalDynArray c;
    ComposantesDuGroupe(g, c);
    return std::vector<uint32_t>(c.begin(), c.end());
  };
  auto parties = [](TypeGenreRessource g) {
    return [g](uint32_t d) {
      TCardinalDynArray c;
      ComposantesDuGenreHorsPartition(d, g, 0, c);
      return std::vector<uint32_t>(c.begin(), c.end());
    };
  };
  s.Relations.TDs = parties(TypeGenreRessource::TD);
  s.Relations.Options = parties(TypeGenreRessource::Option);
  s.Relations.Diplomes = [](uint32_t p) {
    const uint32_t d = DiplomeDeLaPartie(p);
    return d ? std::vector<uint32_t>{d} : std::vector<uint32_t>{};
  };
  s.Relations.RessourcesEleve = [](uint32_t e) {
    TCardinalDynArray c;
    RessourcesDeLEleve(e, c);
    return std::vector<uint32_t>(c.begin(), c.end());
  };
  const TOptionsKVD* o = &options;
  s.Cours = [o, genre](uint32_t ressource) {
    const TEntreeCoursRessource e = LireCoursRessource(ressource);
    const uint32_t parJour = std::max<uint32_t>(PlacesParJour(), 1), parHeure = PlacesParHeure();
    const TRenduKVD& rendu = o->Rendu;
    std::vector<TCoursKVD> cours;
    for (const TCoursSource& c : e.cours) {
      TCoursKVD k;
      k.Cours = c.cours;
      k.Matiere = c.matiere;
      TypeMatiereXi m{};
      k.MatiereImprimable = TMatiere::Lire(c.matiere, m) && m.NonImprimable == 0;
      if (k.MatiereImprimable && rendu.Matiere) {
        std::string t;
        auto partie = [&](uint8_t bit, const std::string& texte) {
          if ((rendu.BitsMatiere & bit) && !texte.empty()) t += (t.empty() ? "" : "-") + texte;
        };
        partie(1, m.Code.Texte());
        partie(2, m.Libelle.Texte());
        partie(4, m.NomComplet.Texte());
        k.LibelleMatiere = t.empty() ? m.Libelle.Texte() : t;
      }
      k.Etat = c.etat;
      k.Pere = c.pere;
      k.Placee = c.place;
      k.Mobile = c.mobile;
      k.NombreSeances = int32_t(c.nombreSemaines);
      k.Place = int32_t(c.place_);
      k.Jour = c.jour + 1;
      k.Creneau = int32_t(c.place_ % parJour);
      k.DureeSecondes = c.dureeSecondes;
      k.Duree = parHeure ? int32_t(c.dureeSecondes * parHeure / 3600) : 0;
      k.Coefficient = c.coefficient;
      k.Semaines = c.place ? (c.semainesRelation & c.semainesCours) : c.semainesRelation;
      k.SemainesPotentielles = c.semainesPotentielles;
      if (c.place) {
        const uint32_t debut = c.place_ % parJour;
        k.TexteHoraire = TraduireCle("SupConstDe") + " " + LibelleHeure(2 * debut) + " " + TraduireCle("SupConstà1") +
                         " " + LibelleHeure(2 * (debut + uint32_t(std::max(k.Duree, 1))));
      }
      // Teachers see the groups of the course, or its diplomas; the others
      // its teachers.
      std::vector<uint32_t> groupes, diplomes, enseignants;
      for (uint32_t r : c.autres) {
        const TypeGenreRessource g = TRessource::Genre(r);
        if (g == TypeGenreRessource::Groupe) groupes.push_back(r);
        else if (g == TypeGenreRessource::Professeur) enseignants.push_back(r);
        else diplomes.push_back(r);
      }
      k.Groupes = groupes;
      const std::vector<uint32_t>& autres =
          genre == kEnseignants ? (groupes.empty() ? diplomes : groupes) : enseignants;
      if (genre == kEnseignants ? rendu.Diplome : rendu.Enseignant)
        for (uint32_t r : autres) k.Ressources.push_back(NomRessource(r));
      if (rendu.Salle)
        for (uint32_t r : c.salles) k.Salles.push_back(NomRessource(r));
      // The other details read as the course list's cells show them.
      const TPortsCellulesCours& cellules = PortsCellulesCours();
      const auto texte = [&c](const std::function<std::string(uint32_t)>& f) {
        return f ? f(c.cours) : std::string();
      };
      if (rendu.Site)
        if (std::string site = texte(cellules.TexteSite); !site.empty()) k.Sites.push_back(std::move(site));
      if (rendu.Ponderation) k.TextePonderation = texte(cellules.TextePonderation);
      if (rendu.Typologie) k.TexteTypologie = texte(cellules.TexteTypologie);
      if (rendu.Effectif) {
        TypeCoursXi x{};
        const uint32_t effectif = TCours::Lire(c.cours, x) ? uint32_t(x.effectif) : 0;
        k.TexteEffectif = effectif ? std::to_string(effectif) : "-";
      }
      if (rendu.Memo)
        for (uint32_t ligne = 0, n = NombreLignesMemoCours(c.cours); ligne < n; ++ligne)
          k.Memo.push_back(TexteMemoCours(c.cours, 3, int32_t(ligne)));
      cours.push_back(std::move(k));
    }
    return cours;
  };
  s.LibelleEntree = [](uint32_t r) { return NomRessource(r); };
  s.TexteComposantes = TexteGroupe;
  s.ComposantesGroupe = [](uint32_t g) {
    TCardinalDynArray c;
    ComposantesDuGroupe(g, c);
    return std::pair<std::string, int32_t>{Joindre(std::vector<uint32_t>(c.begin(), c.end())), int32_t(c.size())};
  };
  s.LibelleDates = [o](const TEntreeKVD& e) {
    const QLocale francais = LocaleProgramme();
    const QString format = e.Cours->Placee && o->AvecParSeanceEnseignement ? QStringLiteral("d MMMM")
                                                                          : QStringLiteral("d MMM");
    const QDate debut = DateQt(e.DateDebut), fin = DateQt(e.DateFin);
    if (debut == fin) return ("le " + francais.toString(debut, format)).toStdString();
    return ("du " + francais.toString(debut, format) + " au " + francais.toString(fin, format)).toStdString();
  };
  return s;
}

// ---- The printable --------------------------------------------------------------------------

TImprimableCoursDeRessource::TImprimableCoursDeRessource(TRapport& rapport, uint8_t genre, uint8_t mode)
    : TImprimableOldListe(rapport), genre_(genre), mode_(mode) {}

TImprimableCoursDeRessource::~TImprimableCoursDeRessource() = default;

int32_t TImprimableCoursDeRessource::LignesEntete(int32_t passe) const {
  return mode_ == 0 ? LignesEnteteCumul(Cumul, passe) : LignesEnteteKVD(KVD, genre_, passe);
}

void TImprimableCoursDeRessource::Liberer() {
  if (cumul_) cumul_->Liberer();
  if (kvd_) kvd_->Liberer();
}

int32_t TImprimableCoursDeRessource::NombreLignes() const {
  if (mode_ == 0) return cumul_ ? cumul_->NombreLignes() : 0;
  return kvd_ ? kvd_->NombreLignes() : 0;
}

TClePage TImprimableCoursDeRessource::CleDePage(int32_t page) const {
  if (mode_ == 0) return cumul_ ? cumul_->CleDePage(page) : TClePage{};
  return kvd_ ? kvd_->CleDePage(page) : TClePage{};
}

int32_t TImprimableCoursDeRessource::ConstruireLignes(TRapportOldListeVT& rapport, int32_t passe) {
  ModeSortie = passe == kPasseImpression ? 1 : 2;
  OptionsOld().LignesEntete = LignesEntete(passe);
  rapport.Mesurer();
  const int32_t lpp = OptionsOld().LignesParPage;
  if (mode_ == 0) {
    // The cumulated list sorts its resources by name.
    std::vector<std::pair<std::string, uint32_t>> noms;
    for (uint32_t r : ressources_) noms.push_back({NomDe(genre_, r), r});
    std::stable_sort(noms.begin(), noms.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<uint32_t> tries;
    for (const auto& [nom, r] : noms) tries.push_back(r);
    cumul_ = std::make_unique<TConstructeurCumul>(Cumul, genre_, SourceCumul);
    cumul_->Initialiser();
    cumul_->Construire(passe, tries, lpp);
  } else {
    kvd_ = std::make_unique<TConstructeurKVD>(KVD, genre_, SourceKVD);
    kvd_->Initialiser();
    kvd_->Construire(passe, ressources_, lpp);
  }
  return NombreLignes();
}

TCibleMailImprimanteCoursDeRessource::TCibleMailImprimanteCoursDeRessource(TRapportOldListeVT& rapport,
                                                                           TImprimableCoursDeRessource& imprimable)
    : TCibleMailImprimanteVT(rapport), rapportListe_(rapport), imprimable_(imprimable) {}

void TCibleMailImprimanteCoursDeRessource::RessourcesDestinataires(int32_t page, uint32_t& ressource,
                                                                   uint8_t& genreImpression) {
  const TClePage cle = imprimable_.CleDePage(page);
  ressource = cle.Ressource;
  genreImpression = cle.Genre;
}

bool TCibleMailImprimanteCoursDeRessource::PreparerEtape(int32_t) {
  // The rows of the mail run are built; each step runs them again.
  imprimable_.FixerNombreLignes(lignes_);
  return lignes_ > 0;
}

bool TCibleMailImprimanteCoursDeRessource::Executer() {
  TRapport& r = Rapport();
  struct Fin {
    TImprimableCoursDeRessource& i;
    ~Fin() { i.Liberer(); }
  } fin{imprimable_};
  const uint8_t genre = GenreRessourceDeGenre(imprimable_.Genre());
  bool envoye = false, imprime = false;
  try {
    lignes_ = imprimable_.ConstruireLignes(rapportListe_, kPasseMail);
  } catch (const EExceptionImpressionAucuneDonnee&) {
    lignes_ = 0;
  }
  if (lignes_ > 0) {
    r.FixerCible(this, kCibleMail);
    const TResultatEnvoiImpression resultat = EnvoyerCourriers(genre, nullptr);
    // Handing the batch over is not sending it; a partly failed batch still
    // sent what the server accepted.
    envoye = resultat.Envoyes > 0;
  }
  if (OptionsEmail().Mode != kModeEmailSeul) {
    int32_t copies = 0;
    try {
      copies = imprimable_.ConstruireLignes(rapportListe_, kPasseCopies);
    } catch (const EExceptionImpressionAucuneDonnee&) {
    }
    if (copies > 0) {
      r.FixerCible(this, kCibleMail);
      imprimable_.FixerNombreLignes(copies);
      TCibleRapportImprimante::Generer();
      if (r.NombrePages() > 0) imprime = TCibleRapportImprimante::Executer();
      r.Liberer();
    }
  }
  return envoye || imprime;
}

bool TImprimableCoursDeRessource::Imprimer(TRapportOldListeVT& rapport, bool apercu) {
  struct Fin {
    TImprimableCoursDeRessource& i;
    bool& option;
    bool valeur;
    ~Fin() {
      i.Liberer();
      option = valeur;
    }
  } fin{*this, Cumul.AvecUneRessourceParPage, Cumul.AvecUneRessourceParPage};
  // A target that makes one document per resource keeps one per page.
  OptionsOld().LignesEntete = LignesEntete(kPasseImpression);
  rapport.Mesurer();
  if (mode_ == 0 && UnDocumentParRessource()) Cumul.AvecUneRessourceParPage = true;
  // A mail builds its own rows, one run for the mails, one for the copies.
  if (!apercu && rapport.CibleCourante() == kCibleMail) return rapport.Executer(false);
  const int32_t n = ConstruireLignes(rapport, kPasseImpression);
  return rapport.Imprimer(apercu, n);
}

void TImprimableCoursDeRessource::PositionnerArticle(int32_t numero) {
  if (mode_ == 0 && cumul_) cumul_->PositionnerLigne(numero);
  if (mode_ == 1 && kvd_) kvd_->PositionnerLigne(numero);
}

bool TImprimableCoursDeRessource::NomDocument(int32_t page, std::string& nom) {
  nom.clear();
  const TClePage cle = CleDePage(page);
  if (cle.Vide()) return false;
  if (cle.Genre == kGenreImpEleve) TCleUnique::CleEtudiant(cle.Ressource, " ", nom);
  else TCleUnique::CleRessource(cle.Ressource, " ", nom);
  return DebutDocument(page, cle, page > 1 ? CleDePage(page - 1) : TClePage{});
}

void TImprimableCoursDeRessource::DeclarerColonnes() {
  ViderColonnes();
  const int32_t largeur = int32_t(LargeurUtileMm());
  // Each column drawn by the print's routine for its kind.
  auto ajouter = [this](int32_t c, int32_t dixiemes) {
    AjouterColonneRoutine(
        [this, c](TImprimableOldListe&, int32_t ligne, uint16_t nature, int32_t, const TRectImp& r, QPainter& p) {
          if (mode_ == 0) DessinerCumul(c, ligne, nature, r, p);
          else DessinerKVD(c, ligne, nature, r, p);
        },
        dixiemes);
  };
  colonnes_ = mode_ == 0 ? ColonnesCumul(Cumul, genre_, ModeSortie) : ColonnesKVD(KVD, genre_);
  // The cumulated list's first column, of no width, draws the period header.
  if (mode_ == 0) ajouter(-1, 0);
  const std::vector<int32_t> largeurs = mode_ == 0 ? LargeursCumul(colonnes_, largeur) : LargeursKVD(colonnes_, largeur);
  for (size_t i = 0; i < colonnes_.size(); ++i) ajouter(colonnes_[i], largeurs[i]);
}

void TImprimableCoursDeRessource::DessinerEntetePeriode(QPainter& p, const TRectImp& r) {
  const TOptionsCoursDeRessource& o = mode_ == 0 ? static_cast<const TOptionsCoursDeRessource&>(Cumul) : KVD;
  if (!o.AvecEntetePeriode()) return;
  p.save();
  QFont f = p.font();
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::black);
  if (SemainesContinues(o.Domaine)) {
    QString texte;
    const QLocale francais = LocaleProgramme();
    if (o.AvecDate)
      texte = Qs(TraduireCle("SupConstDu1")) + " " + francais.toString(DateQt(o.DateDebut), QLocale::LongFormat) +
              " " + Qs(TraduireCle("SupConstAu")) + " " + francais.toString(DateQt(o.DateFin), QLocale::LongFormat);
    if (o.AvecNumeroSemaine) {
      const uint64_t s = o.Domaine.Semaines();
      const int premiere = std::countr_zero(s), derniere = 63 - std::countl_zero(s);
      QString semaines = "semaine " + QString::number(premiere);
      if (derniere != premiere) semaines += " - " + QString::number(derniere);
      texte += (texte.isEmpty() ? "" : " (") + semaines + (texte.isEmpty() ? "" : ")");
    }
    EcrireTexte(p, r, QStringLiteral("."), true, Qt::AlignCenter, texte);
  } else {
    DessinerBandeCalendrier(p, r, o);
  }
  p.restore();
}

// The school year under the given row: its years on the left, a ruler of
// months, the first and last working days of each printed week on slanted
// cells two rows high, the week numbers; the printed weeks pale yellow.
void TImprimableCoursDeRessource::DessinerBandeCalendrier(QPainter& p, const TRectImp& r,
                                                         const TOptionsCoursDeRessource& o) {
  const int32_t h = r.Hauteur();
  const int32_t gauche = r.Gauche + int32_t(std::lround(r.Largeur() * 0.11));
  const int32_t cellule = std::max((r.Droite - gauche) / 53, 1);
  const uint32_t jaune = EnNoirEtBlanc() ? kCouleurBlanche : 0xCCFFFF;
  const TDateTime debut = TTempsVT::PremiereDate(), fin = debut + 363;
  const bool calendaires = ParametresUtilisateur().AffichageSemaines();
  const QFont police = p.font();
  int32_t haut = r.Bas;
  {
    int32_t a1, a2, m, j;
    DecoderDate(debut, a1, m, j);
    DecoderDate(fin, a2, m, j);
    const TRectImp annees{r.Gauche, haut, gauche, haut + 2 * h};
    EcrireTexte(p, annees, QStringLiteral("."), false, Qt::AlignCenter | Qt::TextWordWrap,
                QStringLiteral("%1 - %2").arg(a1).arg(a2));
  }

  // The months, at the scale of 52 cells over the school year; the days
  // ranges' slant shifts them by one cell.
  {
    QFont normale = police;
    normale.setBold(false);
    p.setFont(normale);
    const int32_t depart = gauche + (o.AvecDate ? cellule : 0), largeur = 52 * cellule;
    const int64_t jours = std::max<int64_t>(int64_t(fin - debut), 1);
    const int32_t echelle = int32_t((int64_t(largeur) * 1000 + jours / 2) / jours);
    auto x = [&](TDateTime date) {
      const int64_t d = int64_t(std::lround(date - debut));
      return int32_t(std::clamp<int64_t>(depart + d * echelle / 1000, depart, depart + largeur));
    };
    int32_t annee, mois, jour;
    DecoderDate(debut, annee, mois, jour);
    for (TDateTime premier = EncoderDate(annee, mois, 1);;) {
      const int32_t nombre = TMethodesCalendrier::NombreJoursDuMois(annee, mois);
      const TDateTime suivant = premier + nombre;
      if (suivant - fin > nombre / 2.0) break;
      const TRectImp segment{x(premier), haut, x(suivant), haut + h};
      if (!segment.EstVide()) {
        QString nom = Qs(TMethodesCalendrier::NomDuMois(mois, true, true));
        if (TDessinImp::LargeurTexte(p, nom) > segment.Largeur())
          nom = Qs(TMethodesCalendrier::NomDuMois(mois, false, true));
        EcrireTexte(p, segment, QStringLiteral("."), true, Qt::AlignCenter, nom);
        const int32_t milieu = segment.Haut + h / 2;
        TDessinImp::DessinerSegment(p, segment.Gauche, milieu, segment.Gauche, segment.Bas);
        TDessinImp::DessinerSegment(p, segment.Droite, milieu, segment.Droite, segment.Bas);
        TDessinImp::DessinerSegment(p, segment.Gauche, segment.Bas, segment.Droite, segment.Bas);
      }
      premier = suivant;
      if (++mois > 12) {
        mois = 1;
        ++annee;
      }
    }
    p.setFont(police);
    haut += h;
  }

  if (o.AvecDate) {
    const int32_t H = 2 * h;
    const TRectImp bande{gauche, haut, gauche + 53 * cellule, haut + H};
    // Each cell leans right by one cell over the band's height.
    const double angle = std::atan2(double(H), double(cellule)) * 180.0 / M_PI;
    {
      QFont f = police;
      f.setBold(false);
      p.setFont(f);
      const TRectImp libelle{r.Gauche, haut, gauche, haut + H};
      const QString texte = Qs(ImpressionSupConstDuAu.Texte());
      ReduirePoliceLargeur(p, texte, 3, int32_t(libelle.Largeur() / std::max(std::cos(angle * M_PI / 180.0), 0.2)));
      TDessinImp::EcrireTexteOblique(p, TRectImp{libelle.Droite - 2 * cellule, libelle.Haut, libelle.Droite, libelle.Bas},
                                     2, angle, texte);
    }
    // "00-00" along the cell's height, and no taller than the slanted cell is wide.
    ReduirePoliceLargeur(p, QStringLiteral("00-00"), 3, H);
    ReduirePoliceHauteur(p, QStringLiteral("00-00"), 3,
                         int32_t(std::lround(cellule * std::cos(std::atan(double(cellule) / H)))));
    const TJoursOuvres& ouvres = TTempsVT::JoursOuvres();
    for (int32_t w = 1; w <= 52; ++w) {
      const int32_t xs = gauche + (w - 1) * cellule;
      if (o.Domaine.Contient(w)) {
        const QPolygon cellulePenchee({QPoint(xs, bande.Bas), QPoint(xs + cellule, bande.Bas),
                                       QPoint(xs + 2 * cellule, bande.Haut), QPoint(xs + cellule, bande.Haut)});
        p.save();
        p.setBrush(CouleurImp(jaune));
        p.drawPolygon(cellulePenchee);
        p.restore();
        const QString texte = DateQt(TJourVT::DateJourSemaine(ouvres.PremierJour(), w, debut)).toString("dd") + "-" +
                              DateQt(TJourVT::DateJourSemaine(ouvres.DernierJour(), w, debut)).toString("dd");
        TDessinImp::EcrireTexteOblique(p, TRectImp{xs, bande.Haut, xs + 2 * cellule, bande.Bas}, 2, angle, texte);
      }
      if (w == 1) TDessinImp::DessinerSegment(p, xs, bande.Bas, xs + cellule, bande.Haut);
      if (w == 52) TDessinImp::DessinerSegment(p, xs + cellule, bande.Bas, xs + 2 * cellule, bande.Haut);
      TDessinImp::DessinerSegment(p, xs, bande.Bas, xs + cellule, bande.Bas);
    }
    p.setFont(police);
    haut += H;
  }

  if (o.AvecNumeroSemaine) {
    {
      QFont f = police;
      f.setBold(false);
      p.setFont(f);
      const TRectImp libelle{r.Gauche, haut, gauche, haut + h};
      const QString texte = Qs((calendaires ? EcrImpCalendrierNoCalendaire : EcrImpCalendrierNoSemaine).Texte());
      ReduirePoliceLargeur(p, QStringLiteral("XX") + texte, 3, libelle.Largeur());
      EcrireTexte(p, libelle, QStringLiteral("."), true, Qt::AlignRight | Qt::AlignVCenter, texte);
    }
    ReduirePoliceLargeur(p, QStringLiteral("52"), 1, cellule);
    const bool vide = o.Domaine.Semaines() == 0;
    for (int32_t w = 1; w <= 52; ++w) {
      const TRectImp c{gauche + (w - 1) * cellule, haut, gauche + w * cellule, haut + h};
      if (o.Domaine.Contient(w)) {
        TDessinImp::RemplirRectangle(p, c, jaune);
        EcrireTexte(p, c, QStringLiteral("."), true, Qt::AlignCenter,
                    Qs(TMethodesCalendrier::LibelleSemaine(w, calendaires, debut)));
        TDessinImp::DessinerBordures(p, c, kBordGauche | kBordDroit);
      }
      TDessinImp::DessinerBordures(p, c, vide ? kBordCadre
                                              : kBordHaut | kBordBas | (w == 1 ? kBordGauche : 0) |
                                                    (w == 52 ? kBordDroit : 0));
    }
    p.setFont(police);
  }
}

namespace {
// The background and font of a cell of level niveau drawn at depth n.
void CouleursNiveau(int32_t niveau, int32_t profondeur, uint32_t& fond, uint32_t& texte) {
  if (niveau >= profondeur) {
    fond = kCouleurBlanche;
    texte = kCouleurGrise;
    return;
  }
  static const TJeuxCouleurs jeu = JeuCouleursDefaut();
  static constexpr int32_t teintes[] = {7, 6, 5, 3};
  fond = jeu.EstVide() ? kCouleurArgent : jeu.Teinte(teintes[std::clamp(niveau, 0, 3)]);
  texte = niveau == 0 ? kCouleurBlanche : kCouleurNoire;
}
}  // namespace

void TImprimableCoursDeRessource::DessinerCumul(int32_t c, int32_t ligne, uint16_t nature, const TRectImp& r,
                                                QPainter& p) {
  const int32_t gauche = Qt::AlignLeft | Qt::AlignVCenter, droite = Qt::AlignRight | Qt::AlignVCenter;
  const int32_t entete = OptionsOld().LignesEntete;
  if (nature & kNatureTitre) {
    if (c < 0) {
      if (ligne == 0) {
        // The period header above the titles, in a row across the block.
        // Above the first header row, higher when the page header leaves
        // room (no date, no page number) or a calendar band follows.
        TRectImp bande;
        RectBloc(bande);
        const TOptionsRapport& page = Rapport().Options();
        bande.Haut = r.Haut - DemiLignesEntetePeriodeCumul(Cumul, page.Date || page.NumPage) * r.Hauteur() / 2;
        bande.Bas = bande.Haut + r.Hauteur();
        DessinerEntetePeriode(p, bande);
      }
      if (ModeSortie == 2 && ligne == entete - 4 && cumul_) {
        TRectImp titre;
        RectBloc(titre);
        titre.Haut = r.Haut;
        titre.Bas = r.Haut + 2 * r.Hauteur();
        const TypeImpressionCumul& l = cumul_->Courante();
        FixerPoliceCellule(p, kCouleurNoire, kStyleGras);
        EcrireTexte(p, titre, QStringLiteral("."), true, gauche, Qs(l.SousTitre));
      }
      return;
    }
    // The two rows of column titles close the header.
    if (ligne < entete - 2) return;
    const bool premiere = ligne == entete - 2;
    QString texte;
    const bool lieesAvant = Cumul.LieesAvantMatiere && Cumul.TriListe == 1;
    const std::string autres = genre_ == kEnseignants ? "SupConstDiplome2" : "SupConstEnseignant1";
    TRectImp cellule = r;
    switch (c) {
      case 0:
        if (!premiere) return;
        texte = Qs(TraduireCle(genre_ == kEnseignants ? "SupConstEnseignant1"
                              : genre_ == kEleves    ? "SupConstEtudiant1"
                                                     : "SupConstDiplome2"));
        cellule.Bas = r.Bas + r.Hauteur();
        break;
      case 1:
      case 2:
      case 3:
      case 4:
        if (!premiere) return;
        texte = Qs(TraduireCle(c == 1   ? (lieesAvant ? "SupConstMatière2" : autres)
                              : c == 2 ? "SupConstType1"
                              : c == 3 ? (lieesAvant ? autres : "SupConstMatière2")
                                       : "SupConstSalle1"));
        cellule.Bas = r.Bas + r.Hauteur();
        break;
      default:
        if (premiere) {
          // The group title spans the course columns from the first one.
          const bool debutGroupe = (c == 5 && Cumul.TriListe == 1) || (c == 6 && Cumul.TriListe == 0);
          if (c == 10) {
            texte = Qs(TraduireCle(genre_ == kEnseignants ? "SupConstApport1" : "SupConstCursus1"));
            const auto it = std::find(colonnes_.begin(), colonnes_.end(), 11);
            if (it != colonnes_.end()) {
              TRectImp deux = r;
              ColonnesRect(deux, int32_t(it - colonnes_.begin()) + 2, int32_t(it - colonnes_.begin()) + 2);
              cellule.Droite = deux.Droite;
            }
          } else if (debutGroupe) {
            texte = Qs(TraduireCle("SupConstCours1") + "/" + TraduireCle("SupConstSeance1"));
            // The kinds 5 to 9 follow one another in the declared order;
            // column n of the block is kind colonnes_[n - 2] after the
            // period header's column.
            const size_t depart = size_t(std::find(colonnes_.begin(), colonnes_.end(), c) - colonnes_.begin());
            size_t fin = depart;
            while (fin + 1 < colonnes_.size() && colonnes_[fin + 1] >= 5 && colonnes_[fin + 1] <= 9) ++fin;
            TRectImp groupe = r;
            ColonnesRect(groupe, int32_t(depart) + 2, int32_t(fin) + 2);
            const int32_t droiteGroupe = groupe.Droite;
            TRectImp ligneBloc;
            RectBloc(ligneBloc);
            cellule.Droite = std::min(droiteGroupe, ligneBloc.Droite);
          } else {
            return;
          }
        } else {
          static const char* const titres[] = {"", "", "", "", "", "SupConstEtat", "SupConstPlace1", "SupConstDurée",
                                               "SupConstPondération2", "SupConstTotal1", "SupConstDurée", "SupConstEcart1"};
          texte = Qs(TraduireCle(titres[c]));
        }
    }
    EcrireCellule(p, cellule, true, kCouleurNoire, kStyleGras, kCouleurArgent, 15, Qt::AlignCenter, texte);
    return;
  }
  if (c < 0 || !cumul_) return;
  const TypeImpressionCumul& l = cumul_->Courante();
  if (l.Nature == kCumulVide) return;
  const int32_t lpp = std::max(OptionsOld().LignesParPage, 1);
  const bool premiereDePage = l.Numero % lpp == 1 || lpp == 1;
  const int32_t basBord = l.Nature == kCumulFinBloc ? 2 : 0, hautBord = premiereDePage ? 8 : 0;
  if (l.Nature == kCumulComposante) {
    if (c != colonnes_.front()) return;
    TRectImp tout = r;
    TRectImp bloc;
    RectBloc(bloc);
    tout.Droite = bloc.Droite;
    QString texte = Qs(l.LibelleDetail.empty() ? l.LibelleDetailRegroupement : l.LibelleDetail);
    FixerPoliceCellule(p, kCouleurNoire, 0);
    ReduirePoliceLargeur(p, texte, 3, tout.Largeur());
    EcrireTexte(p, tout, QStringLiteral("."), true, gauche, texte);
    return;
  }
  auto jusquAuBout = [&](TRectImp x) {
    TRectImp bloc;
    RectBloc(bloc);
    x.Droite = bloc.Droite;
    return x;
  };
  uint32_t fond = kCouleurBlanche, police = kCouleurNoire;
  auto cadre = [&](const QString& t, int32_t format, uint32_t couleur = kCouleurNoire) {
    EcrireCellule(p, r, true, couleur, 0, kCouleurBlanche, 15, format, t);
  };
  switch (c) {
    case 0:
      if (l.Niveau <= 3 || premiereDePage || (l.Niveau == 4 && l.RessourceChangee)) {
        CouleursNiveau(l.Niveau, 1, fond, police);
        const TRectImp x = l.Niveau == 0 ? jusquAuBout(r) : r;
        EcrireCellule(p, x, true, police, kStyleGras, fond, 5 | basBord | hautBord | (l.Niveau == 0 ? 8 : 0), gauche,
                      Qs(l.LibelleRessource));
      } else {
        TracerBordures(p, r, kCouleurNoire, 5 | basBord | hautBord);
      }
      break;
    case 1:
    case 3: {
      const bool matiere = (c == 3) != (Cumul.LieesAvantMatiere && Cumul.TriListe == 1);
      const QString texte = Qs(matiere ? l.LibelleMatiere : l.LibelleLiees);
      if (Cumul.TriListe == 0) {
        if (l.Niveau == 4) cadre(texte, gauche);
        break;
      }
      const int32_t niveauPropre = c == 1 ? 3 : 2;
      if (l.Niveau < niveauPropre) break;
      if (l.Niveau <= 3 || premiereDePage) {
        CouleursNiveau(l.Niveau, c == 1 ? 4 : 3, fond, police);
        const TRectImp x = l.Niveau == niveauPropre ? jusquAuBout(r) : r;
        EcrireCellule(p, x, true, police, kStyleGras, fond, 5 | basBord | hautBord, gauche, texte);
      } else {
        TracerBordures(p, r, kCouleurNoire, 5 | basBord | hautBord);
      }
      break;
    }
    case 2:
      if (l.Niveau >= 1 && (l.Niveau <= 3 || premiereDePage || Cumul.TriListe == 0)) {
        if (Cumul.TriListe == 1) CouleursNiveau(l.Niveau, 2, fond, police);
        const TRectImp x = l.Niveau == 1 && Cumul.TriListe == 1 ? jusquAuBout(r) : r;
        EcrireCellule(p, x, true, police, Cumul.TriListe == 1 ? kStyleGras : 0, fond,
                      (Cumul.TriListe == 0 && l.Niveau == 4) ? 15 : (5 | basBord | hautBord), gauche,
                      Qs(l.LibelleFamille));
      } else if (l.Niveau >= 1) {
        TracerBordures(p, r, kCouleurNoire, 5 | basBord | hautBord);
      }
      break;
    case 4:
      if (l.Niveau == 4) cadre(Qs(l.LibelleSalles), gauche);
      break;
    case 5:
      if (l.Niveau == 4) {
        EcrireCellule(p, r, true, kCouleurNoire, 0, kCouleurBlanche, 15, gauche, QString());
        TRectImp carre;
        TDessinImp::CarreCentre(r, carre, 0.875);
        DessinerImageEtatCours(l.Etat, QRect(carre.Gauche, carre.Haut, carre.Largeur(), carre.Hauteur()), p);
      }
      break;
    case 6:
      if (l.Niveau == 4) cadre(Qs(l.LibellePlace), gauche, l.CouleurPlace);
      break;
    default: {
      CouleursNiveau(l.Niveau, 5, fond, police);
      if (c == 11 && l.AvecAlerte) {
        EcrireCellule(p, r, true, kCouleurNoire, 0, kCouleurBlanche, 15, gauche, QStringLiteral("!"));
        break;
      }
      const std::string& t = c == 7    ? l.LibelleDuree
                             : c == 8  ? l.LibellePonderation
                             : c == 9  ? l.LibelleTotal
                             : c == 10 ? l.LibelleApport
                                       : l.LibelleEcart;
      EcrireCellule(p, r, true, police, 0, fond, 15, droite, Qs(t));
    }
  }
}

void TImprimableCoursDeRessource::DessinerKVD(int32_t c, int32_t ligne, uint16_t nature, const TRectImp& r,
                                              QPainter& p) {
  const int32_t gauche = Qt::AlignLeft | Qt::AlignVCenter;
  TRectImp bloc;
  RectBloc(bloc);
  if (nature & kNatureTitre) {
    if (c != 0 || !kvd_) return;
    const TypeImpressionKVD& l = kvd_->Courante();
    const bool destinataire = l.DestinataireEnseignant || l.DestinataireEtudiant;
    const int32_t premiere = destinataire ? 1 : 0;
    TRectImp x = bloc;
    x.Haut = r.Haut;
    x.Bas = r.Bas;
    if (destinataire && ligne == 0) {
      const std::string nom =
          l.DestinataireEnseignant ? NomRessource(l.DestinataireEnseignant) : NomEleve(l.DestinataireEtudiant);
      FixerPoliceCellule(p, kCouleurNoire, 0);
      EcrireTexte(p, x, QStringLiteral("."), true, gauche, Qs(EcrImpressionEmploiALAttentionDe.Texte() + " " + nom));
    }
    if (ligne == premiere) {
      x.Bas = r.Haut + 2 * r.Hauteur();
      QFont f = p.font();
      f.setBold(true);
      f.setPixelSize(std::max(1, f.pixelSize() + 2));
      p.setFont(f);
      p.setPen(Qt::black);
      EcrireTexte(p, x, QStringLiteral("."), true, Qt::AlignCenter, Qs(NomDe(genre_, l.Ressource)));
      f.setBold(false);
      p.setFont(f);
      const QString compteur = QString::number(l.PageRessource) + "/" +
                               QString::number(kvd_->DernierePageRessource(l.Numero));
      EcrireTexte(p, x, QStringLiteral("."), false, Qt::AlignRight | Qt::AlignVCenter, compteur);
      TRectImp periode = x;
      periode.Haut = r.Haut + r.Hauteur() + r.Hauteur() / 4;
      periode.Bas = periode.Haut + r.Hauteur();
      DessinerEntetePeriode(p, periode);
    }
    if (ligne == OptionsOld().LignesEntete - 1) TracerBordures(p, x, kCouleurNoire, 2);
    return;
  }
  if (!kvd_) return;
  const TypeImpressionKVD& l = kvd_->Courante();
  auto texte = [&](const std::string& t, int32_t style, bool tronquer) {
    FixerPoliceCellule(p, kCouleurNoire, style);
    EcrireTexte(p, r, QStringLiteral("."), tronquer, gauche, Qs(t));
  };
  if (c == 0) {
    TRectImp x = bloc;
    x.Haut = r.Haut;
    x.Bas = r.Bas;
    auto encadrer = [&](int32_t lignes) {
      TRectImp f = x;
      f.Bas = r.Bas + lignes * r.Hauteur();
      TracerBordures(p, f, kCouleurArgent, 15);
    };
    switch (l.Nature) {
      case kKVDTitre: {
        TRectImp t = x;
        t.Haut += r.Hauteur() / 4;
        t.Bas = t.Haut + 2 * r.Hauteur();
        QFont f = p.font();
        f.setBold(true);
        f.setItalic(KVD.TriCours == 1 && l.NonPlace);
        f.setPixelSize(std::max(1, f.pixelSize() + 1));
        p.setFont(f);
        p.setPen(Qt::black);
        QString s = Qs(l.Texte);
        EcrireTexte(p, t, QStringLiteral("."), true, gauche, s);
        if (!l.TexteHoraire.empty()) {
          TRectImp h = t;
          h.Gauche += QFontMetrics(f).horizontalAdvance(s + " ");
          f.setBold(false);
          f.setItalic(false);
          p.setFont(f);
          EcrireTexte(p, h, QStringLiteral("."), true, gauche, Qs(l.TexteHoraire));
        }
        break;
      }
      case kKVDCours: encadrer(l.LignesCadre); break;
      case kKVDSuite:
        if (l.LignesCadre > 0) encadrer(l.LignesCadre - 1);
        break;
      case kKVDComposante:
        FixerPoliceCellule(p, kCouleurNoire, 0);
        EcrireTexte(p, x, QStringLiteral("."), true, gauche, Qs(l.Texte));
        break;
      case kKVDMemo: {
        FixerPoliceCellule(p, kCouleurNoire, 0);
        QString s = Qs(l.Texte);
        ReduirePoliceLargeur(p, s, 3, x.Largeur());
        EcrireTexte(p, x, QStringLiteral("."), true, gauche, s);
        if (l.LignesCadre > 0) encadrer(l.LignesCadre - 1);
        break;
      }
      default: break;
    }
    return;
  }
  if (l.Nature != kKVDCours && l.Nature != kKVDSuite) return;
  const bool cours = l.Nature == kKVDCours;
  switch (c) {
    case 1:
      if (cours) {
        const QLocale francais = LocaleProgramme();
        const QDate debut = DateQt(l.DateDebut), fin = DateQt(l.DateFin);
        QString t;
        for (const char* format : {"d MMMM", "d MMM", "dd/MM"}) {
          t = debut == fin ? francais.toString(debut, format)
                           : francais.toString(debut, format) + " - " + francais.toString(fin, format);
          if (QFontMetrics(p.font()).horizontalAdvance(" " + t + " ") <= r.Largeur()) break;
        }
        texte(t.toStdString(), l.NonPlace ? kStyleItalique : kStyleGras, false);
      } else {
        texte(l.Texte, kStyleItalique, false);
      }
      break;
    case 2:
      if (cours && !l.NonPlace && l.Jour) {
        const QString jour = LocaleProgramme().dayName(std::clamp<int>(l.Jour, 1, 7));
        texte(jour.toStdString() + " " + l.TexteHoraire, kStyleGras, false);
      } else {
        texte(l.TexteHoraire, kStyleItalique, false);
      }
      break;
    case 3:
      if (cours) texte(l.LibelleEntree, 0, false);
      break;
    case 4:
      if (cours) {
        FixerPoliceCellule(p, kCouleurNoire, 0);
        const int32_t i = QFontMetrics(p.font()).horizontalAdvance('i');
        std::string t = TexteEffectifKVD(l.TexteEffectif, false);
        if (QFontMetrics(p.font()).horizontalAdvance(Qs(t)) > r.Largeur() - 2 * i)
          t = TexteEffectifKVD(l.TexteEffectif, true);
        texte(t, 0, true);
      }
      break;
    case 5:
      if (cours) {
        FixerPoliceCellule(p, kCouleurNoire, 0);
        EcrireTexte(p, r, QStringLiteral("."), true, Qt::AlignCenter, Qs(l.TextePonderation));
      }
      break;
    case 6:
      if (cours) texte(l.TexteTypologie, 0, true);
      break;
    case 7:
      if (cours) texte(l.LibelleMatiere, 0, true);
      break;
    case 8: texte(l.LibelleRessources, 0, true); break;
    case 9: texte(l.LibelleSalles, 0, true); break;
    case 10: texte(l.LibelleSites, 0, true); break;
    default: break;
  }
}

// ---- The print screen -----------------------------------------------------------------------

namespace {
const char* const kCleMode = "ListeCoursAImprimer";
const char* const kClesModes[] = {"CoursCumules", "EmploiDuTemps"};

QString TitreFenetre(uint8_t mode) {
  return Qs(mode == 0 ? EcrImpCoursDeRessourceCumulTitreFenetre.Texte() : EcrImpCoursDeRessourceKVDTitreFenetre.Texte());
}

std::string TitrePage(uint8_t genre, uint8_t mode) {
  if (mode == 1) return EcrImpCoursDeRessourcetitrepageKVD.Texte();
  switch (genre) {
    case kEnseignants: return EcrImpCoursDeRessourceEnseignanttitrepageCumul.Texte();
    case kDiplomes: return EcrImpCoursDeRessourceDiplometitrepageCumul.Texte();
    case kEleves: return EcrImpCoursDeRessourceEleveTitrePageCumul.Texte();
    default: return EcrImpCoursDeRessourceGroupetitrepageCumul.Texte();
  }
}

TypeDecompteDonnees::value_type Total(const TypeDecompteDonnees& d) {
  TypeDecompteDonnees::value_type t = 0;
  for (auto n : d) t += n;
  return t;
}
}  // namespace

TFicheImpCoursDeRessource::TFicheImpCoursDeRessource(QWidget* parent) : TQLSkinFormImpression(parent) {
  setObjectName("FicheImpCoursDeRessource");
}

TFicheImpCoursDeRessource::~TFicheImpCoursDeRessource() {
  if (panneau_) panneau_->FixerRapport(nullptr);
  if (rapport_) rapport_->Panneau = nullptr;
}

void TFicheImpCoursDeRessource::showEvent(QShowEvent* e) {
  Construire();
  TQLSkinFormImpression::showEvent(e);
}

TProprietes* TFicheImpCoursDeRessource::ProprietesDuMode(uint8_t mode) const {
  if (!ProprietesDefinition) return nullptr;
  const char* cle = kClesModes[mode ? 1 : 0];
  if (!ProprietesDefinition->Existe(cle)) ProprietesDefinition->Placer(cle, new TProprietes::TValeurProp(ValeurPropDepuisProprietes(new TProprietes)), true);
  TypeValeurProp v;
  ProprietesDefinition->Chercher(cle, v);
  return v.proprietes;
}

void TFicheImpCoursDeRessource::Construire() {
  if (construit_) return;
  construit_ = true;
  genre_ = ClesDefinition.empty() ? 0 : GenreDeLOnglet(ClesDefinition[0]);
  mode_ = 0;
  if (ProprietesDefinition) mode_ = uint8_t(ProprietesDefinition->LireCardinal(kCleMode, 0) ? 1 : 0);
  if (ValeurInitiale) mode_ = *static_cast<const uint8_t*>(ValeurInitiale) ? 1 : 0;
  resize(680, 775);
  auto* pile = new QVBoxLayout(Client());
  pile->setContentsMargins(0, 0, 0, 0);
  panneau_ = new TQLSkinImprimanteListe(Client());
  pile->addWidget(panneau_);

  // The options: the print chosen, the period, each print's own choices.
  options_ = new QWidget;
  auto* colonne = new QVBoxLayout(options_);
  auto* choix = new QGroupBox(" " + Qs(TraduireCle("SupImpressionChoisissezVotreImpression")) + " ");
  auto* choixPile = new QHBoxLayout(choix);
  boutonCumul_ = new QRadioButton(Qs(genre_ == kEnseignants ? EcrImpCoursDeRessourceListeServicesEnseignant.Texte()
                                                             : EcrImpCoursDeRessourceListeCoursCumules.Texte()));
  boutonKVD_ = new QRadioButton(Qs(EcrImpCoursDeRessourceKVDEnListe.Texte()));
  boutonCumul_->setObjectName("RadioButtonModeCumul");
  boutonKVD_->setObjectName("RadioButtonModeKVD");
  choixPile->addWidget(boutonCumul_);
  choixPile->addWidget(boutonKVD_);
  colonne->addWidget(choix);

  auto* periode = new QGroupBox(" " + Qs(CoursRessource_PeriodeImpression.Texte()) + " ");
  auto* jours = new QHBoxLayout(periode);
  jourDebut_ = new QComboBox;
  jourFin_ = new QComboBox;
  jours->addWidget(new QLabel(Qs(TraduireCle("SupConstDu"))));
  jours->addWidget(jourDebut_);
  jours->addWidget(new QLabel(Qs(TraduireCle("SupConstAu"))));
  jours->addWidget(jourFin_);
  colonne->addWidget(periode);

  auto coche = [&](QWidget* parent, QLayout* l, const std::string& texte, const char* nom) {
    auto* c = new QCheckBox(Qs(texte), parent);
    c->setObjectName(nom);
    l->addWidget(c);
    return c;
  };
  boiteCumul_ = new QGroupBox(" " + Qs(EcrImpCoursDeRessourceListeCoursCumules.Texte()) + " ");
  auto* cumul = new QVBoxLayout(boiteCumul_);
  triCumul_ = new QRadioButton(Qs(EcrImpCoursDeRessourceTriCumul.Texte()));
  triChrono_ = new QRadioButton(Qs(EcrImpCoursDeRessourceTriChronologique.Texte()));
  auto* tri = new QHBoxLayout;
  tri->addWidget(triCumul_);
  tri->addWidget(triChrono_);
  cumul->addLayout(tri);
  unParPage_ = coche(boiteCumul_, cumul, EcrImpCoursDeRessourceUneRessourceParPage.Texte(), "CheckBoxUneRessourceParPage");
  salle_ = coche(boiteCumul_, cumul, TraduireCle("SupConstSalle1"), "CheckBoxColSalle");
  ponderation_ = coche(boiteCumul_, cumul, TraduireCle("SupConstPondération2"), "CheckBoxColPonderation");
  total_ = coche(boiteCumul_, cumul, TraduireCle("SupConstTotal1"), "CheckBoxColTotalOcc");
  apport_ = coche(boiteCumul_, cumul, TraduireCle("SupConstApport1"), "CheckBoxColApport");
  cursus_ = coche(boiteCumul_, cumul, TraduireCle("SupConstCursus1"), "CheckBoxColCursus");
  ponderation_->setVisible(genre_ == kEnseignants || genre_ == kDiplomes);
  total_->setVisible(genre_ == kEnseignants || genre_ == kDiplomes);
  apport_->setVisible(genre_ == kEnseignants);
  cursus_->setVisible(genre_ == kDiplomes);
  // The deepest level printed, each caption the level above it and one more
  // grouping.
  {
    auto* groupe = new QGroupBox(" " + Qs(CoursRessource_Presentation.Texte()) + " ", boiteCumul_);
    groupe->setObjectName("GroupBoxNiveauDeploiement");
    auto* pileNiveaux = new QVBoxLayout(groupe);
    const size_t k = genre_ == kDiplomes ? 1 : genre_ == kEleves ? 2 : genre_ == kGroupes ? 3 : 0;
    std::string texte;
    auto* boutons = new QButtonGroup(this);
    // The pictures of the levels, darkest first, as the lists' level buttons
    // show the same depths.
    static const char* const images[] = {"CumulSombre", "CumulFonce", "CumulMoyen", "CumulClair", "CumulLight"};
    for (int32_t n = 0; n < 5; ++n) {
      texte = n < 2 ? CoursRessource_Niveaux[k][n].Texte()
              : n == 2 ? texte + " / " + CoursRessource_Matiere.Texte()
              : n == 3 ? texte + " / " + (genre_ == kEnseignants ? CoursRessource_Diplome : CoursRessource_Enseignant).Texte()
                       : texte + " / " + CoursRessource_DetailSeances.Texte();
      auto* ligne = new QHBoxLayout;
      auto* image = new TQLFlatBoutonImage(groupe);
      image->setObjectName(QString("SpeedButtonCumulNiveau%1").arg(n + 1));
      image->ChargerPNG(images[n]);
      image->setFixedSize(image->size());  // one state of its picture's strip
      image->SetCaption(QString::number(n + 1));
      image->OnClick = [this, n] {
        if (!niveaux_[size_t(n)]->isEnabled()) return;
        niveaux_[size_t(n)]->setChecked(true);
        if (imprimable_) imprimable_->Cumul.NiveauCumul = n;
      };
      niveauxImages_[size_t(n)] = image;
      niveaux_[size_t(n)] = new QRadioButton(Qs(texte), groupe);
      niveaux_[size_t(n)]->setObjectName(QString("RadioButtonCumulNiveau%1").arg(n + 1));
      boutons->addButton(niveaux_[size_t(n)], n);
      ligne->addWidget(image);
      ligne->addWidget(niveaux_[size_t(n)], 1);
      pileNiveaux->addLayout(ligne);
    }
    connect(boutons, &QButtonGroup::idClicked, this, [this](int n) {
      if (imprimable_) imprimable_->Cumul.NiveauCumul = n;
    });
    cumul->addWidget(groupe);
  }
  colonne->addWidget(boiteCumul_);

  boiteKVD_ = new QGroupBox(" " + Qs(EcrImpCoursDeRessourceKVDEnListe.Texte()) + " ");
  auto* kvd = new QVBoxLayout(boiteKVD_);
  triMatiere_ = new QRadioButton(Qs(EcrImpCoursDeRessourceTriParMatiere.Texte()));
  triDates_ = new QRadioButton(Qs(EcrImpCoursDeRessourceTriParPlace.Texte()));
  auto* tri2 = new QHBoxLayout;
  tri2->addWidget(triMatiere_);
  tri2->addWidget(triDates_);
  kvd->addLayout(tri2);
  parSeance_ = new QRadioButton(Qs(EcrImpCoursDeRessourceParSeance.Texte()));
  parPeriode_ = new QRadioButton(Qs(EcrImpCoursDeRessourceParPeriode.Texte()));
  auto* detail = new QHBoxLayout;
  detail->addWidget(parSeance_);
  detail->addWidget(parPeriode_);
  kvd->addLayout(detail);
  // How the title names the resource.
  {
    auto* groupe = new QGroupBox(" " + Qs((genre_ == kEleves ? CoursRessource_TitreEleve : CoursRessource_Titre).Texte()) + " ",
                                 boiteKVD_);
    groupe->setObjectName("GroupBoxRessource");
    auto* ligne = new QHBoxLayout(groupe);
    const bool enseignants = genre_ == kEnseignants;
    const char* cles[] = {"SupConstCode1", enseignants ? "SupConstCivilité2" : "SupConstNom",
                          enseignants ? "SupConstNom1" : "SupConstLibellé_long3"};
    for (size_t i = 0; i < 3; ++i) titre_[i] = coche(groupe, ligne, TraduireCle(cles[i]), "CheckBoxTitre");
    kvd->addWidget(groupe);
  }
  // The courses printed: their states, and for a diploma, TD or option the
  // courses of the parts around it.
  {
    auto* groupe = new QGroupBox(" " + Qs(CoursRessource_CoursAImprimer.Texte()) + " ", boiteKVD_);
    groupe->setObjectName("GroupBoxCoursAImprimer");
    auto* grille = new QGridLayout(groupe);
    grille->addWidget(new QLabel(Qs(CoursRessource_EtatsCours.Texte()), groupe), 0, 0);
    etats_ = new QLabel(groupe);
    etats_->setObjectName("PanelChoixEtats");
    grille->addWidget(etats_, 0, 1, 1, 2);
    choixEtats_ = new QPushButton(QStringLiteral("..."), groupe);
    choixEtats_->setObjectName("BoutonChoixEtat");
    choixEtats_->setFixedWidth(30);
    grille->addWidget(choixEtats_, 0, 3);
    connect(choixEtats_, &QPushButton::clicked, this, [this] { ChoisirEtats(); });
    if (genre_ == kDiplomes) {
      struct Ligne {
        const TChaineRessource& libelle;
        std::vector<std::pair<const TChaineRessource*, bool TOptionsKVD::*>> cases;
      };
      const Ligne lignes[] = {
          {CoursRessource_PourDiplome,
           {{&CoursRessource_CoursDuDiplome, &TOptionsKVD::AvecPourDiplomeCoursDiplome},
            {&CoursRessource_CoursDesTD, &TOptionsKVD::AvecPourDiplomeCoursTD},
            {&CoursRessource_CoursDesOptions, &TOptionsKVD::AvecPourDiplomeCoursOption}}},
          {CoursRessource_PourTD,
           {{&CoursRessource_CoursDuDiplome, &TOptionsKVD::AvecPourTDCoursDiplome},
            {&CoursRessource_PartiesLiees, &TOptionsKVD::AvecPourTDCoursPartiesLies}}},
          {CoursRessource_PourOption,
           {{&CoursRessource_CoursDuDiplome, &TOptionsKVD::AvecPourOptionCoursDiplome},
            {&CoursRessource_PartiesLiees, &TOptionsKVD::AvecPourOptionCoursPartiesLies}}}};
      int rang = 1;
      for (const Ligne& l : lignes) {
        grille->addWidget(new QLabel(Qs(l.libelle.Texte()), groupe), rang, 0);
        int colonneCase = 1;
        for (const auto& [texte, membre] : l.cases) {
          auto* c = new QCheckBox(Qs(texte->Texte()), groupe);
          grille->addWidget(c, rang, colonneCase++);
          pourParties_.emplace_back(c, membre);
        }
        ++rang;
      }
    }
    kvd->addWidget(groupe);
  }
  informations_ = new TCadreRubriquesCours(boiteKVD_);
  informations_->setTitle(" " + Qs(CoursRessource_InformationsDesCours.Texte()) + " ");
  kvd->addWidget(informations_);
  colonne->addWidget(boiteKVD_);

  auto* communes = new QWidget;
  // One row: the tree above keeps its height.
  auto* communesPile = new QHBoxLayout(communes);
  date_ = coche(communes, communesPile, CoursRessource_Dates.Texte(), "CheckBoxDate");
  noSemaine_ = coche(communes, communesPile, TraduireCle("EcrImpCalendrierNoSemaine"), "CheckBoxNoSemaine");
  composantes_ = coche(communes, communesPile, EcrImpCoursDeRessourceDetailComposante.Texte(), "CheckBoxDetailComposante");
  composantes_->setVisible(genre_ == kEnseignants || genre_ == kGroupes);
  colonne->addWidget(communes);
  colonne->addStretch(1);
  // The timetable list's choices are taller than the tab: they scroll.
  auto* defilement = new QScrollArea;
  defilement->setObjectName("DefilementOptions");
  defilement->setWidgetResizable(true);
  defilement->setFrameShape(QFrame::NoFrame);
  defilement->setWidget(options_);
  panneau_->PlacerDansOptions(defilement);

  // Radio groups of their own, so that each pair excludes only itself.
  for (auto [a, b] : {std::pair{boutonCumul_, boutonKVD_}, {triCumul_, triChrono_}, {triMatiere_, triDates_},
                      {parSeance_, parPeriode_}}) {
    auto* groupe = new QButtonGroup(this);
    groupe->addButton(a);
    groupe->addButton(b);
  }
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
           triCumul_, triChrono_, triMatiere_, triDates_, parSeance_, parPeriode_, unParPage_, date_, noSemaine_, salle_,
           ponderation_, total_, apport_, cursus_, composantes_})
    connect(b, &QAbstractButton::toggled, this, [this] { CopierOptions(); });
  for (QCheckBox* c : titre_) connect(c, &QAbstractButton::toggled, this, [this] { CopierOptions(); });
  for (const auto& [c, membre] : pourParties_) connect(c, &QAbstractButton::toggled, this, [this] { CopierOptions(); });
  connect(boutonCumul_, &QRadioButton::toggled, this, [this](bool coche) {
    if (!copie_) ChoisirMode(coche ? 0 : 1);
  });
  connect(jourDebut_, qOverload<int>(&QComboBox::activated), this, [this](int i) { ChoisirJourDebut(i); });
  connect(jourFin_, qOverload<int>(&QComboBox::activated), this, [this](int i) { ChoisirJourFin(i); });

  // The mails' subject and texts: groups are never mailed.
  if (genre_ != kGroupes && (Droit ? Droit(kCibleMail) : DroitEnvoiMails())) {
    fondEmail_ = new QWidget;
    fondEmail_->setObjectName("PanelFondEmail");
    auto* fond = new QVBoxLayout(fondEmail_);
    fond->setContentsMargins(0, 0, 0, 0);
    email_ = new TFrameImpEnTeteEmail(fondEmail_);
    email_->setObjectName("FrameImpEnTeteEmail");
    email_->setFixedHeight(350);
    fond->addWidget(email_);
    fond->addStretch(1);
    panneau_->PlacerDansParametresEmail(fondEmail_);
  }

  TypeDecomptesChoix decomptes{};
  TListeImp::DecompterDonneesDuGenre(genre_, decomptes);
  // Without the print and PDF rights the cumulated list can only be mailed,
  // which only teachers are: the others get the timetable as a list.
  const bool papier = Droit ? (Droit(kCibleImprimante) || Droit(kCiblePDF)) : DroitImpressionOuPDF();
  if (!papier && genre_ != kEnseignants) mode_ = 1;
  boutonCumul_->setEnabled(papier || genre_ == kEnseignants);
  CreerRapport();
  panneau_->FixerNombreSelection(uint32_t(Total(decomptes[0])), true);
  panneau_->FixerNombreExtraction(uint32_t(Total(decomptes[1])), true);
  panneau_->FixerNombreTout(uint32_t(Total(decomptes[2])), true);
  panneau_->OnClickButton = [this](QWidget*, int numero) {
    if (Imprimer(numero)) accept();
  };
  panneau_->OnFermer = [this] { reject(); };
  FixerSemaines(ParametresUtilisateur().SemainesSelectionnees());
}

void TFicheImpCoursDeRessource::CreerRapport() {
  if (rapport_) {
    panneau_->FixerRapport(nullptr);
    rapport_->Panneau = nullptr;
  }
  rapport_ = std::make_unique<TRapportOldListeVT>();
  imprimable_ = new TImprimableCoursDeRessource(*rapport_, genre_, mode_);
  if (Droit) {
    rapport_->DroitImpression = Droit(kCibleImprimante);
    rapport_->DroitPDF = Droit(kCiblePDF);
    rapport_->DroitEnvoiEmail = Droit(kCibleMail);
  }
  std::unique_ptr<TCibleRapport> email;
  cibleEmail_ = nullptr;
  if (genre_ != kGroupes && (mode_ == 1 || genre_ == kEnseignants) && rapport_->DroitEnvoiEmail) {
    auto cible = std::make_unique<TCibleMailImprimanteCoursDeRessource>(*rapport_, *imprimable_);
    if (mode_ == 0) TextesEmailCumul(cible->OptionsEmail(), genre_);
    else TextesEmailKVD(cible->OptionsEmail(), genre_);
    const uint8_t genreImp = GenreRessourceDeGenre(genre_);
    // The mail target is read from the report at each call: the report owns
    // it and may replace it (a target linked again without mail).
    TRapportOldListeVT* rapport = rapport_.get();
    auto retenue = [rapport, genreImp](uint32_t r, int32_t passe) {
      const auto* mail = dynamic_cast<const TCibleMailImprimanteCoursDeRessource*>(rapport->Cibles().Cible(kCibleMail));
      return !mail || mail->OptionsEmail().RessourceConcernee(r, genreImp, passe);
    };
    imprimable_->SourceCumulRetenue = retenue;
    imprimable_->SourceKVDRetenue = retenue;
    cibleEmail_ = cible.get();
    email = std::move(cible);
  }
  rapport_->LierImprimanteListe(panneau_, std::move(email));
  // The frame edits the options of the new mail target in place; without
  // one (a print that is not mailed) it is neither shown nor read.
  if (email_) {
    if (cibleEmail_) email_->Initialiser(cibleEmail_->OptionsEmail(), GenreRessourceDeGenre(genre_));
    fondEmail_->setVisible(cibleEmail_ != nullptr);
  }
  // The skinned frame draws its own title.
  SetCaption(TitreFenetre(mode_));
  ChargerReglages();
  AfficherOptions();
}

void TFicheImpCoursDeRessource::ChargerReglages() {
  TOptionsImprimableListe* o = rapport_->OptionsListe();
  if (o) {
    o->Titre = TitrePage(genre_, mode_);
    // The timetable list prints its own title and page counter.
    o->AvecTitre = mode_ == 0;
  }
  if (TProprietes* p = ProprietesDuMode(mode_)) {
    if (email_ && cibleEmail_) email_->Charger(*p);
    imprimable_->OptionsCours().Charger(*p);
    rapport_->ChargerOptions(*p);
  } else {
    panneau_->LireOptions();
  }
  imprimable_->OptionsCours().Domaine = ParametresUtilisateur().SemainesSelectionnees();
  if (const TFicheAffichageCoursDeRessource* a = TFicheAffichageCoursDeRessource::Instance()) {
    imprimable_->Cumul.LieesAvantMatiere = a->AutresAvantMatiere();
    imprimable_->Cumul.NiveauCumul = std::clamp<int32_t>(ParametresUtilisateur().NiveauCoursDeRessource(), 0, 4);
  }
}

void TFicheImpCoursDeRessource::SauverReglages() {
  if (!rapport_ || !ProprietesDefinition) return;
  uint32_t mode = mode_;
  if (ProprietesDefinition->Existe(kCleMode)) ProprietesDefinition->DefinirValeur(kCleMode, ValeurPropDepuisCardinal(mode));
  else ProprietesDefinition->EchangerCardinal(kCleMode, mode, 1);
  TProprietes* p = ProprietesDuMode(mode_);
  if (!p) return;
  p->Vider();
  if (email_ && cibleEmail_) email_->Sauver(*p);
  imprimable_->OptionsCours().Sauver(*p);
  rapport_->SauverOptions(*p);
}

void TFicheImpCoursDeRessource::ChoisirMode(uint8_t mode) {
  mode = mode ? 1 : 0;
  if (mode == mode_ && rapport_) return;
  SauverReglages();
  mode_ = mode;
  CreerRapport();
  FixerSemaines(imprimable_->OptionsCours().Domaine);
}

void TFicheImpCoursDeRessource::AfficherOptions() {
  copie_ = true;
  boutonCumul_->setChecked(mode_ == 0);
  boutonKVD_->setChecked(mode_ == 1);
  boiteCumul_->setVisible(mode_ == 0);
  boiteKVD_->setVisible(mode_ == 1);
  const TOptionsCumul& c = imprimable_->Cumul;
  const TOptionsKVD& k = imprimable_->KVD;
  triCumul_->setChecked(c.TriListe == 1);
  triChrono_->setChecked(c.TriListe == 0);
  unParPage_->setChecked(c.AvecUneRessourceParPage);
  salle_->setChecked(c.AvecColSalle);
  ponderation_->setChecked(c.AvecColPonderation);
  total_->setChecked(c.AvecColTotalOcc);
  apport_->setChecked(c.AvecColApport);
  cursus_->setChecked(c.AvecColCursus);
  triMatiere_->setChecked(k.TriCours == 0);
  triDates_->setChecked(k.TriCours == 1);
  parSeance_->setChecked(k.AvecParSeanceEnseignement);
  parPeriode_->setChecked(!k.AvecParSeanceEnseignement);
  const TOptionsCoursDeRessource& o = imprimable_->OptionsCours();
  date_->setChecked(o.AvecDate);
  noSemaine_->setChecked(o.AvecNumeroSemaine);
  composantes_->setChecked(mode_ == 0 ? c.AvecCumulDetailComposante : k.AvecKVDDetailComposante);
  for (size_t n = 0; n < niveaux_.size(); ++n) {
    niveaux_[n]->setChecked(int32_t(n) == std::clamp<int32_t>(c.NiveauCumul, 0, 4));
    // Levels group the lines of the cumulated sort only.
    niveaux_[n]->setEnabled(c.TriListe == 1);
    niveauxImages_[n]->setEnabled(c.TriListe == 1);
  }
  const bool enseignants = genre_ == kEnseignants;
  titre_[0]->setChecked(enseignants ? k.AvecCodeEnseignant : k.AvecTitreCode);
  titre_[1]->setChecked(enseignants ? k.AvecCiviliteEnseignant : k.AvecTitreNom);
  titre_[2]->setChecked(enseignants ? k.AvecNomEnseignant : k.AvecTitreLibelleLong);
  for (const auto& [caseParties, membre] : pourParties_) caseParties->setChecked(k.*membre);
  AfficherEtats();
  AfficherInformations();
  apport_->setEnabled(c.TriListe == 1);
  cursus_->setEnabled(c.TriListe == 1);
  copie_ = false;
}

// The states printed, in the chooser's order, as one line of names.
void TFicheImpCoursDeRessource::AfficherEtats() {
  if (!etats_ || !imprimable_) return;
  TOptionsKVD& k = imprimable_->KVD;
  if (k.EtatsCoursImprimes == 0) k.EtatsCoursImprimes = (1 << kEtatImpose) | (1 << kEtatPose);
  const TChaineRessource* noms[] = {&CoursRessource_EtatEnEchec, &CoursRessource_EtatImpose, &CoursRessource_EtatPose,
                                    &CoursRessource_EtatAPoser, &CoursRessource_EtatNonPlacable};
  QStringList textes;
  for (uint8_t etat = 0; etat < 5; ++etat)
    if (k.EtatImprime(etat)) textes << Qs(noms[etat]->Texte());
  etats_->setText(textes.join(", "));
}

void TFicheImpCoursDeRessource::ChoisirEtats() {
  if (!imprimable_) return;
  TOptionsKVD& k = imprimable_->KVD;
  TypeEnsembleEtatCours etats;
  for (uint8_t etat = 0; etat < 5; ++etat)
    if (k.EtatImprime(etat)) etats.Inclure(TypeEtatCours(etat));
  if (!ChoisirEtatsCours(etats)) return;
  uint8_t bits = 0;
  for (uint8_t etat = 0; etat < 5; ++etat)
    if (etats.Contient(TypeEtatCours(etat))) bits = uint8_t(bits | (1 << etat));
  k.EtatsCoursImprimes = bits;
  AfficherEtats();
}

// The timetable list keeps its rubrics in its own set: they go through a
// course rendering, which the tree edits, and come back at each tick.
void TFicheImpCoursDeRessource::AfficherInformations() {
  if (!informations_ || !imprimable_) return;
  TRenduKVD& k = imprimable_->KVD.Rendu;
  renduInformations_ = std::make_unique<TRenduCoursVT>();
  TRenduCoursVT& r = *renduInformations_;
  const std::pair<int32_t, bool*> actifs[] = {{kElementMatiere, &k.Matiere},     {kElementEnseignant, &k.Enseignant},
                                              {kElementSalle, &k.Salle},         {kElementDiplome, &k.Diplome},
                                              {kElementSite, &k.Site},           {kElementTypologie, &k.Typologie},
                                              {kElementPonderation, &k.Ponderation}, {kElementMemo, &k.Memo},
                                              {kElementEffectif, &k.Effectif}};
  const std::pair<int32_t, uint8_t*> noms[] = {{kElementMatiere, &k.BitsMatiere},
                                               {kElementEnseignant, &k.BitsEnseignant},
                                               {kElementSalle, &k.BitsSalle},
                                               {kElementDiplome, &k.BitsDiplome}};
  for (const auto& [element, actif] : actifs) r.Element(element).Actif = *actif ? 1 : 0;
  for (const auto& [element, bits] : noms) r.Rendus[size_t(element)] = *bits;
  informations_->SurChangement = [this, actifs, noms] {
    const TRenduCoursVT& lu = *renduInformations_;
    for (const auto& [element, actif] : actifs) *actif = lu.Actif(element);
    for (const auto& [element, bits] : noms) *bits = lu.Rendu(element);
  };
  const uint8_t genre = genre_;
  informations_->Remplir(&r, [genre](TImpChoixRendu& c) {
    c.AjouterRubriques(kRubriqueMatiere | kRubriqueTypologie | kRubriquePonderation | kRubriqueMemo |
                       kRubriqueEffectif);
    if (genre != kEnseignants) c.AjouterEnseignants();
    if (genre != kEleves) c.AjouterDiplomes();
    c.AjouterSalles();
    if (Sites().GestionSitesActive()) c.AjouterSites();
  });
}

void TFicheImpCoursDeRessource::CopierOptions() {
  if (copie_ || !imprimable_) return;
  TOptionsCumul& c = imprimable_->Cumul;
  TOptionsKVD& k = imprimable_->KVD;
  if (mode_ == 0) {
    c.TriListe = triCumul_->isChecked() ? 1 : 0;
    c.AvecUneRessourceParPage = unParPage_->isChecked();
    c.AvecColSalle = salle_->isChecked();
    c.AvecColPonderation = ponderation_->isChecked();
    c.AvecColTotalOcc = total_->isChecked();
    c.AvecColApport = apport_->isChecked();
    c.AvecColCursus = cursus_->isChecked();
    c.AvecCumulDetailComposante = composantes_->isChecked();
    for (QRadioButton* n : niveaux_) n->setEnabled(c.TriListe == 1);
    for (TQLFlatBoutonImage* n : niveauxImages_) n->setEnabled(c.TriListe == 1);
    apport_->setEnabled(c.TriListe == 1);
    cursus_->setEnabled(c.TriListe == 1);
  } else {
    k.TriCours = triDates_->isChecked() ? 1 : 0;
    k.AvecParSeanceEnseignement = parSeance_->isChecked();
    k.AvecKVDDetailComposante = composantes_->isChecked();
    const bool enseignants = genre_ == kEnseignants;
    (enseignants ? k.AvecCodeEnseignant : k.AvecTitreCode) = titre_[0]->isChecked();
    (enseignants ? k.AvecCiviliteEnseignant : k.AvecTitreNom) = titre_[1]->isChecked();
    (enseignants ? k.AvecNomEnseignant : k.AvecTitreLibelleLong) = titre_[2]->isChecked();
    for (const auto& [caseParties, membre] : pourParties_) k.*membre = caseParties->isChecked();
  }
  imprimable_->OptionsCours().AvecDate = date_->isChecked();
  imprimable_->OptionsCours().AvecNumeroSemaine = noSemaine_->isChecked();
}

void TFicheImpCoursDeRessource::FixerSemaines(const TypeDomaineHebdomadaire& semaines) {
  TOptionsCoursDeRessource& o = imprimable_->OptionsCours();
  o.Domaine = semaines;
  semaines_.clear();
  for (int w = PremiereSemaineAnnee; w <= DerniereSemaineAnnee; ++w)
    if (semaines.Contient(w)) semaines_.push_back(w);
  jourDebut_->clear();
  jourFin_->clear();
  // Without weeks no day can be chosen.
  const bool avec = !semaines_.empty();
  jourDebut_->setEnabled(avec);
  jourFin_->setEnabled(avec);
  if (!avec) return;
  RemplirJoursPeriode(jourDebut_, jourFin_, semaines_.front(), semaines_.back());
  jourDebut_->setCurrentIndex(0);
  jourFin_->setCurrentIndex(jourFin_->count() - 1);
  o.DateDebut = DateJourPeriode(semaines_.front(), 0);
  o.DateFin = DateJourPeriode(semaines_.back(), jourFin_->count() - 1);
}

void TFicheImpCoursDeRessource::ChoisirJourDebut(int indice) {
  if (semaines_.empty() || indice < 0) return;
  TOptionsCoursDeRessource& o = imprimable_->OptionsCours();
  o.DateDebut = DateJourPeriode(semaines_.front(), indice);
  // A start after the end becomes the end.
  if (o.DateDebut > o.DateFin) o.DateDebut = o.DateFin;
}

void TFicheImpCoursDeRessource::ChoisirJourFin(int indice) {
  if (semaines_.empty() || indice < 0) return;
  TOptionsCoursDeRessource& o = imprimable_->OptionsCours();
  o.DateFin = DateJourPeriode(semaines_.back(), indice);
  if (o.DateFin < o.DateDebut) o.DateFin = o.DateDebut;
}

std::vector<uint32_t> TFicheImpCoursDeRessource::RessourcesAImprimer() const {
  TCardinalDynArray liste;
  const uint8_t choix = uint8_t(panneau_ ? panneau_->ChoixDonnees() : 0);
  if (genre_ == kEleves) TListeImp::ListeEleves(choix, liste);
  else TListeImp::ListeRessources(GenreRessourceDeGenre(genre_), choix, liste);
  std::vector<uint32_t> r;
  for (uint32_t n : liste)
    if (std::find(r.begin(), r.end(), n) == r.end()) r.push_back(n);
  return r;
}

bool TFicheImpCoursDeRessource::Imprimer(int numeroBouton) {
  struct Fin {
    TRapportOldListeVT& r;
    ~Fin() { r.MasquerPatience(); }
  } fin{*rapport_};
  rapport_->AfficherPatience(3);
  imprimable_->FixerRessources(RessourcesAImprimer());
  if (mode_ == 0) {
    const TFicheAffichageCoursDeRessource* a = TFicheAffichageCoursDeRessource::Instance();
    if (!a) throw EExceptionImpressionAucuneDonnee();
    imprimable_->SourceCumul = SourceCumulDeLAffichage(*a, genre_, imprimable_->Cumul);
    imprimable_->SourceCumul.Retenue = imprimable_->SourceCumulRetenue;
  } else {
    imprimable_->SourceKVD = SourceKVDDeLaBase(genre_, imprimable_->KVD);
    imprimable_->SourceKVD.Retenue = imprimable_->SourceKVDRetenue;
    // A diploma's paper copies go to the people the mail options keep.
    if (cibleEmail_ && PortsImpressionCoursDeRessource().CopiesDiplome) {
      TRapportOldListeVT* rapport = rapport_.get();
      imprimable_->SourceKVD.CopiesDiplome = [rapport](uint32_t diplome) {
        const auto* mail =
            dynamic_cast<const TCibleMailImprimanteCoursDeRessource*>(rapport->Cibles().Cible(kCibleMail));
        return mail ? PortsImpressionCoursDeRessource().CopiesDiplome(diplome, mail->OptionsEmail())
                    : std::vector<TDestinataireCopie>{};
      };
    }
  }
  return imprimable_->Imprimer(*rapport_, numeroBouton == 1);
}

void TFicheImpCoursDeRessource::done(int resultat) {
  // Both prints keep their settings, printed or not.
  if (!sauve_) {
    sauve_ = true;
    SauverReglages();
  }
  TQLSkinFormImpression::done(resultat);
}

// ---- The choice screen ----------------------------------------------------------------------

TFicheImpChoixRessourceCours::TFicheImpChoixRessourceCours(QWidget* parent) : TQLSkinFormImpression(parent) {
  setObjectName("FicheImpChoixRessourceCours");
  // The kind is the display's; with nothing of it in the base the screen
  // refuses to open.
  if (const TFicheAffichageCoursDeRessource* a = TFicheAffichageCoursDeRessource::Instance())
    genre_ = uint8_t(a->Genre());
  TypeDecomptesChoix decomptes{};
  if (genre_) TListeImp::DecompterDonneesDuGenre(genre_, decomptes);
  if (genre_ && Total(decomptes[2]) == 0) MessageRefus = Qs(TraduireCle("SupImpressionAucuneDonneeAImprimer"));
  auto* pile = new QVBoxLayout(Client());
  pile->addWidget(new QLabel(Qs(TraduireCle("SupImpressionChoisissezVotreImpression"))));
  cumul_ = new QPushButton;
  kvd_ = new QPushButton(Qs(EcrImpChoixRessourceEmploiDuTempsEnListe.Texte()));
  cumul_->setObjectName("ButtonCumul");
  // The cumulated list of a kind other than teachers cannot be mailed: with
  // the mail right alone there is nothing it could do.
  if (genre_ != kEnseignants && DroitEnvoiMails() && !DroitImpressionOuPDF()) cumul_->setEnabled(false);
  kvd_->setObjectName("ButtonKVD");
  pile->addWidget(cumul_);
  pile->addWidget(kvd_);
  connect(cumul_, &QPushButton::clicked, this, [this] { Choisir(0); });
  connect(kvd_, &QPushButton::clicked, this, [this] { Choisir(1); });
  resize(360, 160);
  SetCaption(Qs(EcrImpChoixRessourceCoursTitre.Texte()));
}

void TFicheImpChoixRessourceCours::showEvent(QShowEvent* e) {
  if (!ClesDefinition.empty()) genre_ = GenreDeLOnglet(ClesDefinition[0]);
  cumul_->setText(Qs(genre_ == kEnseignants ? EcrImpChoixRessourceCoursBtnServicesEnseignant.Texte()
                                            : EcrImpChoixRessourceListeDesCours.Texte()));
  TQLSkinFormImpression::showEvent(e);
}

void TFicheImpChoixRessourceCours::Choisir(uint8_t mode) {
  hide();
  if (!ClesDefinition.empty())
    DefinitionImpressionApplication().ImprimerDefinition({ClesDefinition[0], "COURSRESSOURCE", "IMPCOURSDERESSOURCE"},
                                                         &mode);
  accept();
}

TPortsImpressionCoursDeRessource& PortsImpressionCoursDeRessource() {
  static TPortsImpressionCoursDeRessource port;
  return port;
}

std::vector<TDestinataireCopie> CopiesDuDiplome(const TOptionsEmail& o, const std::vector<uint32_t>& enseignants,
                                                const std::vector<uint32_t>& etudiants,
                                                const std::function<std::string(uint32_t, uint8_t)>& adresse) {
  std::vector<TDestinataireCopie> copies;
  if (o.Mode == kModeEmailSeul) return copies;
  const bool tous = o.Mode == kModeEmailEtImpression;
  auto retenu = [&](uint32_t r, uint8_t genre) { return tous || !adresse || adresse(r, genre).empty(); };
  std::set<uint32_t> vus;
  if ((o.Destinataires >> kDestinataireProfesseur) & 1)
    for (uint32_t e : enseignants)
      if (vus.insert(e).second && retenu(e, kGenreImpProfesseur)) copies.push_back({0, e});
  vus.clear();
  if ((o.Destinataires >> kDestinataireEleve) & 1)
    for (uint32_t e : etudiants)
      if (vus.insert(e).second && retenu(e, kGenreImpEleve)) copies.push_back({e, 0});
  return copies;
}

void InstallerImpressionsCoursDeRessource() {
  EnregistrerFicheImpression("TFicheImpChoixRessourceCours", [](QWidget* parent) -> std::unique_ptr<TQLSkinFormImpression> {
    return std::make_unique<TFicheImpChoixRessourceCours>(parent);
  });
  EnregistrerFicheImpression("TFicheImpCoursDeRessource", [](QWidget* parent) -> std::unique_ptr<TQLSkinFormImpression> {
    return std::make_unique<TFicheImpCoursDeRessource>(parent);
  });
}

}  // namespace vt
