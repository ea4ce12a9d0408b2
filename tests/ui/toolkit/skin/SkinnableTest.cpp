#include "ui/toolkit/skin/Skinnable.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "foundation/object/Exceptions.h"
#include "ui/toolkit/forms/SkinFrame.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"

namespace vt {
namespace {

// A toolkit control of the tests: counts the skins applied to it and picks
// up its parent's skin when it paints, as every skinned control does.
class Controle : public QWidget, public ISkinnable {
 public:
  explicit Controle(QWidget* parent = nullptr) : QWidget(parent) {
    s_.SetSurChangementSkin([this](TQLbsSkinData*) { ++changements; });
  }
  TQLbsSkinData* GetQLSkinData() const override { return s_.GetQLSkinData(); }
  void SetQLSkinData(TQLbsSkinData* v) override { s_.SetQLSkinData(v); }
  bool EstSkinne() const override { return s_.EstSkinne(); }
  TSurChangementSkin GetSurChangementSkin() const override { return s_.GetSurChangementSkin(); }
  void SetSurChangementSkin(TSurChangementSkin g) override { s_.SetSurChangementSkin(std::move(g)); }
  bool GetUseSkinFont() const override { return s_.GetUseSkinFont(); }
  void SetUseSkinFont(bool v) override { s_.SetUseSkinFont(v); }
  void RetirerSkinData(bool a) override { s_.RetirerSkinData(a); }
  TQLCustomSkinnable& Compagnon() { return s_; }
  int changements = 0;

 protected:
  void paintEvent(QPaintEvent*) override { s_.VerifierSkin(); }

 private:
  TQLCustomSkinnable s_{this};
};

// A control over the skin pack: it holds the skin itself.
class ControlePack : public QWidget, public TbsSkinControle {
 public:
  using QWidget::QWidget;
  TbsSkinData* SkinData() const override { return skin; }
  void SetSkinData(TbsSkinData* s) override { skin = s; }
  void SetIndexPartieSkin(int32_t i) override { index = i; }
  TbsSkinData* skin = nullptr;
  int32_t index = 0;
};

TEST(Skinnable, TransmissionDansLArbre) {
  TQLbsSkinData skin, autre;
  Controle forme;
  auto* panneau = new Controle(&forme);   // will carry its own skin
  auto* dansPanneau = new Controle(panneau);
  auto* intermediaire = new QWidget(&forme);  // not skinnable: the walk goes through
  auto* edit = new Controle(intermediaire);
  panneau->SetQLSkinData(&autre);
  EXPECT_EQ(dansPanneau->GetQLSkinData(), &autre);

  forme.SetQLSkinData(&skin);
  EXPECT_EQ(edit->GetQLSkinData(), &skin);
  EXPECT_EQ(panneau->GetQLSkinData(), &autre);      // keeps its own
  EXPECT_EQ(dansPanneau->GetQLSkinData(), &autre);  // and so does its sub-tree
  EXPECT_EQ(forme.changements, 1);
  forme.SetQLSkinData(&skin);  // the same again: nothing
  EXPECT_EQ(forme.changements, 1);
  EXPECT_EQ(edit->changements, 1);

  // None reaches everything, own skins included, and calls no handler.
  forme.SetQLSkinData(nullptr);
  for (Controle* c : {panneau, dansPanneau, edit}) EXPECT_EQ(c->GetQLSkinData(), nullptr);
  EXPECT_EQ(forme.changements, 1);
  EXPECT_EQ(panneau->changements, 1);

  // Forgetting without handing down leaves the descendants as they are.
  forme.SetQLSkinData(&skin);
  forme.RetirerSkinData(false);
  EXPECT_EQ(forme.GetQLSkinData(), nullptr);
  EXPECT_EQ(edit->GetQLSkinData(), &skin);
}

TEST(Skinnable, RepriseParesseuseEtModeConception) {
  TQLbsSkinData skin;
  Controle forme;
  forme.resize(200, 100);
  forme.SetQLSkinData(&skin);
  // Created after the form got its skin: takes it when it first paints.
  auto* intermediaire = new QWidget(&forme);
  auto* tardif = new Controle(intermediaire);
  tardif->resize(50, 20);
  EXPECT_EQ(tardif->GetQLSkinData(), nullptr);
  TQLbsSkinData* trouve = nullptr;
  EXPECT_TRUE(TOutilSkinnable::ChercherSkinDataParent(tardif, trouve));
  EXPECT_EQ(trouve, &skin);
  forme.grab();
  EXPECT_EQ(tardif->GetQLSkinData(), &skin);

  Controle seul;
  EXPECT_FALSE(TOutilSkinnable::ChercherSkinData(&seul, trouve));
  EXPECT_EQ(trouve, nullptr);

  // Being designed: counts as skinned, never looks up.
  auto* concu = new Controle(&forme);
  concu->Compagnon().SetModeConception(true);
  EXPECT_TRUE(concu->EstSkinne());
  concu->resize(10, 10);
  forme.grab();
  EXPECT_EQ(concu->GetQLSkinData(), nullptr);
}

TEST(Skinnable, ControlesDuPack) {
  TQLbsSkinData skin;
  Controle forme;
  auto* pack = new ControlePack(&forme);
  auto* sousPack = new Controle(pack);
  TQLBSCustomSkinnable compagnon(pack);
  int changements = 0;
  compagnon.SetSurChangementSkin([&](TQLbsSkinData*) { ++changements; });
  compagnon.SetQLSkinData(&skin);
  EXPECT_EQ(pack->skin, &skin);
  EXPECT_EQ(sousPack->GetQLSkinData(), &skin);  // handed to its children
  EXPECT_TRUE(compagnon.EstSkinne());
  EXPECT_EQ(changements, 1);
  compagnon.RetirerSkinData(false);
  EXPECT_EQ(pack->skin, nullptr);
  EXPECT_EQ(pack->index, -1);  // drawn unskinned
  EXPECT_EQ(sousPack->GetQLSkinData(), &skin);
  // The control picks up its form's skin.
  forme.SetQLSkinData(&skin);
  compagnon.RetirerSkinData(false);
  compagnon.VerifierSkin();
  EXPECT_EQ(pack->skin, &skin);
  // Skin data of another class than the program's cannot be read as such.
  TbsSkinData etrangere;
  pack->skin = &etrangere;
  EXPECT_THROW(compagnon.GetQLSkinData(), EInvalidCast);
  // A control that is not over the pack reads as none and is left alone.
  QWidget simple;
  TQLBSCustomSkinnable rien(&simple);
  rien.SetQLSkinData(&skin);
  EXPECT_EQ(rien.GetQLSkinData(), nullptr);
}

TQLbsSkinData& SkinOlive() {
  static TQLbsSkinData skin;
  static bool fait = false;
  if (!fait) {
    skin.SetSkinJeuxCouleurs(JeuCouleurs(3));
    skin.Police(3).couleur = 0x123456;
    skin.Police(5).couleur = 0x654321;
    fait = true;
  }
  return skin;
}

TEST(SkinFrame, SansBiseauAuxCouleursDuSkinDeSonParent) {
  TQLbsSkinData& skin = SkinOlive();
  QWidget forme;
  auto* parent = new Controle(&forme);
  auto* cadre = new TQLSkinFrame(parent);
  EXPECT_EQ(cadre->frameStyle(), int(QFrame::NoFrame));
  parent->SetQLSkinData(&skin);
  cadre->grab();  // the skin of its parents reaches it at the first paint
  EXPECT_EQ(cadre->Color(), skin.SkinJeuxCouleurs().Teinte(1));
}

TEST(SkinPanelTitre, CouleursDuSkinSelonLeType) {
  TQLbsSkinData& skin = SkinOlive();
  const TJeuxCouleurs& jeu = skin.SkinJeuxCouleurs();
  TQLSkinPanelTitre titre;
  TCouleur avant = titre.Color();
  titre.SetTypeTitre(EnumTypeTitre::TT_Secondaire);  // unskinned: nothing yet
  EXPECT_EQ(titre.Color(), avant);
  titre.SetQLSkinData(&skin);
  EXPECT_EQ(titre.Color(), jeu.Teinte(4));
  EXPECT_EQ(titre.CouleurFinDegrade(), jeu.Teinte(4));
  EXPECT_EQ(DeQColor(titre.Libelle()->palette().color(QPalette::WindowText)), 0x654321u);
  titre.SetTypeTitre(EnumTypeTitre::TT_Principal);  // skinned: at once
  EXPECT_EQ(titre.Color(), jeu.Teinte(6));
  EXPECT_EQ(titre.CouleurDebutDegrade(), jeu.Teinte(6));
  EXPECT_EQ(titre.CouleurFinDegrade(), jeu.Teinte(4));
  EXPECT_TRUE(titre.Libelle()->font().bold());  // font 3 is bold
  EXPECT_EQ(DeQColor(titre.Libelle()->palette().color(QPalette::WindowText)), 0x123456u);
  titre.SetCaption("Emploi du temps");
  titre.resize(300, 24);
}

TEST(SkinPanelTitre, BandeauActifEtInactif) {
  TQLbsSkinData& skin = SkinOlive();
  const TJeuxCouleurs& jeu = skin.SkinJeuxCouleurs();
  QWidget forme;
  forme.resize(320, 60);
  auto* bandeau = new TQLSkinPanelTitreDlg(&forme);
  EXPECT_FALSE(bandeau->Degrade());
  bandeau->SetCaption("Préférences");
  bandeau->setGeometry(0, 0, 320, 24);
  auto* parent = new Controle(&forme);
  bandeau->setParent(parent);  // its form's skin reaches it at the first paint
  parent->SetQLSkinData(&skin);
  EXPECT_EQ(bandeau->Color(), jeu.Teinte(6));
  bandeau->SetActive(false);
  EXPECT_EQ(bandeau->Color(), jeu.Teinte(4));
  EXPECT_EQ(bandeau->CouleurDebutDegrade(), jeu.Teinte(4));
  // Font 6's colour is the system's window text: the caption takes shade 1.
  EXPECT_EQ(DeQColor(bandeau->Libelle()->palette().color(QPalette::WindowText)), jeu.Teinte(1));
  bandeau->SetActive(true);
  EXPECT_EQ(bandeau->CouleurFinDegrade(), jeu.Teinte(6));
}

}  // namespace
}  // namespace vt
