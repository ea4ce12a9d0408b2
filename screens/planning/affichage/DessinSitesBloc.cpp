/*
 * Draws the site line of a course block. The course's weeks are read first, the site is looked up
 * for those weeks, and one of three drawings follows: the course's own site, a single entry
 * flagged incoherent, or the list of its rooms' sites. The drawing helpers leave the layout to
 * geometry functions, which receive the rectangle and text widths measured in the painter's
 * current font, and then paint what comes back.
 */
#include "screens/planning/affichage/DessinSitesBloc.h"

#include <QPainter>
#include <QPolygon>

#include "data/commun/TableEntite.h"
#include "database/xi/Xi.h"
#include "domain/acces/AccesCours.h"
#include "domain/sites/SingletonSites.h"
#include "foundation/values/Indices.h"
#include "ui/toolkit/skin/Couleurs.h"

namespace vt {

namespace {

QRect VersQRect(const TypeRectangle& r) { return QRect(r.gauche, r.haut, r.Largeur(), r.Hauteur()); }

QPolygon Polygone(const TypePoint (&points)[3]) {
  QPolygon q;
  for (const TypePoint& x : points) q << QPoint(x.x, x.y);
  return q;
}

// The own site: its name after a triangle of its colour.
void DessinerSite(QPainter& p, const QRect& r, uint32_t site) {
  const QString nom = QString::fromStdString(Sites().NomSite(site));
  // QRect::right() and bottom() are the last pixels inside, so one is added to pass the edge just
  // past them: a rectangle at left 10 and 100 wide has right() 109 and passes 110.
  const TypeGeometrieSite g = GeometrieSite({r.left(), r.top(), r.right() + 1, r.bottom() + 1}, true, true,
                                            p.fontMetrics().horizontalAdvance(nom));
  if (g.avecTriangle) {
    const QPen plume = p.pen();
    const QBrush brosse = p.brush();
    p.setPen(Qt::NoPen);
    p.setBrush(VersQColor(TCouleur(Sites().CouleurSite(site))));
    p.drawPolygon(Polygone(g.triangle));
    p.setPen(plume);
    p.setBrush(brosse);
  }
  p.drawText(VersQRect(g.texte), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, nom);
}

// The rooms' sites, each after a swatch of its colour.
void DessinerListe(QPainter& p, const QRect& r, const std::vector<uint32_t>& sites, bool incoherence) {
  TypeOptionsListeSites o;
  o.chevrons = o.pastilles = true;
  o.incoherence = incoherence;
  const auto pieces = GeometrieListeSites(
      {r.left(), r.top(), r.right() + 1, r.bottom() + 1}, o, sites, [](uint32_t s) { return Sites().NomSite(s); },
      [&](const std::string& t) { return int32_t(p.fontMetrics().horizontalAdvance(QString::fromStdString(t))); });
  const QPen plume = p.pen();
  for (const TypeElementListeSites& e : pieces) {
    const QRect q = VersQRect(e.rectangle);
    if (e.genre == TypeElementListeSites::Pastille) {
      const QColor couleur = VersQColor(TCouleur(Sites().CouleurSite(e.site)));
      p.fillRect(q, couleur);
      // The outline and its contrast come from the swatch itself: black around a light colour,
      // white around a dark one.
      p.setPen(couleur.lightness() > 128 ? Qt::black : Qt::white);
      // With a one-pixel pen drawRect covers one pixel more than the given width and height, so
      // the rectangle is shrunk to stay inside the filled area.
      p.drawRect(q.adjusted(0, 0, -1, -1));
      p.setPen(plume);
    } else {
      p.drawText(q, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, QString::fromStdString(e.texte));
    }
  }
}

}  // namespace

bool DessinerSitesBloc(QPainter& peintre, const QRect& r, uint32_t cours) {
  const TSites& sites = Sites();
  if (!sites.AvecSites() || !XiCours) return false;
  // The sites are read from the current course: the table's position is
  // given back after.
  TPositionXi position(XiCours);
  TypeCoursXi c{};
  // SiteDuCours and AjouterSitesDesSalles take no course number: XiLire must have placed the table
  // on this course before they are called.
  if (!TCours::Lire(cours, c) || !XiLire(XiCours, cours)) return false;
  const TypeDomaineHebdomadaire semaines = TypeDomaineHebdomadaire::DepuisEntier64(c.domaineCours.semaines.Semaines());
  uint32_t site = 0;
  bool desSalles = false;
  const bool coherent = sites.SiteDuCours(2, site, desSalles, semaines);
  peintre.save();
  if (site != TSites::SiteIndefini()) {
    DessinerSite(peintre, r, site);
  } else if (!coherent) {
    DessinerListe(peintre, r, {0}, true);
  } else if (desSalles) {
    TypeIndices numeros;
    uint32_t propre = 0;
    sites.AjouterSitesDesSalles(propre, numeros, semaines);
    TCardinalDynArray liste;
    IndicesVersTableau(numeros, liste);
    DessinerListe(peintre, r, std::vector<uint32_t>(liste.begin(), liste.end()), false);
  }
  peintre.restore();
  // Also reached when nothing was drawn: a course with neither a site nor rooms' sites keeps an
  // empty line, and the caller does not fall back to text.
  return true;
}

}  // namespace vt
