// A box in front of a perspective camera, split-screen cameras, the scene's
// light, and a line.
#include <cmath>

#include "gl_fixture.hpp"
#include "platform/render/light.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/primitive_mesh.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace platform::testing {
namespace {

using SceneRender = GlFixture;

TEST_F(SceneRender, RedBoxFillsTheCentreOfAPerspectiveCamera) {
  add_camera("cam", {0, 0, -5}, {0, 0, 1, 1});
  scene().create("box").add_component<MeshRenderer>(MeshShape::box, Color{1, 0, 0, 1});
  render();
  EXPECT_TRUE(reddish(pixel_at(0.5f, 0.5f))) << pixel_at(0.5f, 0.5f);
  EXPECT_TRUE(near(pixel_at(0.05f, 0.05f), {0, 0, 255})) << pixel_at(0.05f, 0.05f);
  EXPECT_TRUE(near(pixel_at(0.5f, 0.9f), {0, 0, 255}));
}

TEST_F(SceneRender, ObjectsBehindTheCameraOrSwitchedOffAreNotDrawn) {
  add_camera("cam", {0, 0, -5}, {0, 0, 1, 1});
  Object& box = scene().create("box");
  // The camera sits at z = -5 and looks along +z, so z = -10 is behind it. A projection that
  // ignored the sign of the depth could still put the sphere at the centre pixel.
  box.transform().set_position({0, 0, -10});
  auto& mesh = box.add_component<MeshRenderer>(MeshShape::sphere, Color{1, 0, 0, 1});
  render();
  EXPECT_TRUE(near(pixel_at(0.5f, 0.5f), {0, 0, 255}));
  box.transform().set_position({0, 0, 0});
  mesh.set_enabled(false);
  render();
  EXPECT_TRUE(near(pixel_at(0.5f, 0.5f), {0, 0, 255}));
  // The same mesh at the same place now shows, which proves that the empty frame before came from
  // the switch and not from a badly placed sphere.
  mesh.set_enabled(true);
  render();
  EXPECT_TRUE(reddish(pixel_at(0.5f, 0.5f)));
}

TEST_F(SceneRender, SplitViewportsShowEachCamerasOwnScene) {
  Camera& left = add_camera("left", {0, 0, -5}, {0, 0, 0, 1});
  // The rect is x, y, width and height as shares of the window. The two cameras stand 100 units
  // apart, so a box in the wrong half means a viewport or view matrix was mixed up.
  left.rect = {0, 0, 0.5f, 1};
  Camera& right = add_camera("right", {100, 0, -5}, {0, 0, 0, 1});
  right.rect = {0.5f, 0, 0.5f, 1};
  right.depth = 1;
  scene().create("green").add_component<MeshRenderer>(MeshShape::box, Color{0, 1, 0, 1});
  Object& red = scene().create("red");
  red.transform().set_position({100, 0, 0});
  red.add_component<MeshRenderer>(MeshShape::box, Color{1, 0, 0, 1});
  render();
  EXPECT_TRUE(greenish(pixel_at(0.25f, 0.5f))) << pixel_at(0.25f, 0.5f);
  EXPECT_TRUE(reddish(pixel_at(0.75f, 0.5f))) << pixel_at(0.75f, 0.5f);
  // The screen point helper agrees with where the box was drawn.
  Vec3 on_screen = right.world_to_screen_point({100, 0, 0});
  // The helper answers in pixels of the whole window, not of the camera's own viewport. The box is
  // at the middle of the right half: 0.5 + 0.5 / 2 = 0.75 of the width.
  EXPECT_NEAR(on_screen.x, width() * 0.75f, 1);
  EXPECT_TRUE(reddish(pixel(static_cast<int>(on_screen.x), static_cast<int>(on_screen.y))));
}

TEST_F(SceneRender, EachCameraDrawsOnlyWhatItsViewHolds) {
  Camera& left = add_camera("left", {0, 0, -5}, {0, 0, 0, 1});
  left.rect = {0, 0, 0.5f, 1};
  Camera& right = add_camera("right", {100, 0, -5}, {0, 0, 0, 1});
  right.rect = {0.5f, 0, 0.5f, 1};
  scene().create("green").add_component<MeshRenderer>(MeshShape::box, Color{0, 1, 0, 1});
  Object& red = scene().create("red");
  red.transform().set_position({100, 0, 0});
  red.add_component<MeshRenderer>(MeshShape::box, Color{1, 0, 0, 1});
  Object& behind = scene().create("behind both");
  behind.transform().set_position({50, 0, -50});
  behind.add_component<MeshRenderer>(MeshShape::sphere, Color{1, 1, 1, 1});
  // Each box is drawn once, by the camera that sees it: 12 triangles each.
  EXPECT_EQ(render_counted().triangles, 24u);
  // The count alone would also pass if the cameras had swapped boxes or one had drawn both, so the
  // colours are checked too.
  EXPECT_TRUE(greenish(pixel_at(0.25f, 0.5f))) << pixel_at(0.25f, 0.5f);
  EXPECT_TRUE(reddish(pixel_at(0.75f, 0.5f))) << pixel_at(0.75f, 0.5f);
  // Moved into the right camera's view, the sphere is drawn by it alone.
  behind.transform().set_position({100, 1.2f, 0});
  EXPECT_GT(render_counted().triangles, 24u);
  // A mesh lists three vertices per triangle, so size() / 3 is its triangle count. The + 1 lets
  // the strict comparison accept exactly one full-detail sphere; a coarser one passes as well. The
  // limit is an upper bound because the level of detail depends on the apparent size.
  EXPECT_LT(render_counted().triangles, 24u + primitive_mesh(MeshShape::sphere).vertices.size() / 3 + 1);
}

TEST_F(SceneRender, NearMeshesAreDrawnFirstSoHiddenOnesAreNotShaded) {
  add_camera("cam", {0, 0, -5}, {0, 0, 1, 1});
  // Made far first: drawn in that order, both would reach the screen.
  Object& far = scene().create("far");
  far.transform().set_position({0, 0, 40});
  far.transform().set_local_scale({200, 200, 1});
  far.add_component<MeshRenderer>(MeshShape::box, Color{1, 0, 0, 1});
  // This local hides the colour helper near() for the rest of the test, so the checks below use
  // greenish() instead.
  Object& near = scene().create("near");
  near.transform().set_local_scale({20, 20, 1});
  near.add_component<MeshRenderer>(MeshShape::box, Color{0, 1, 0, 1});
  Counts counts = render_counted();
  EXPECT_TRUE(greenish(pixel_at(0.5f, 0.5f))) << pixel_at(0.5f, 0.5f);
  // Both boxes are scaled to fill the view. Shading the far one first would cost about 2 fragments
  // per pixel; drawing the near one first lets the depth test reject the far one, for about 1. The
  // colour check can't tell these apart, since green ends up in front either way.
  EXPECT_LT(counts.fragments_per_pixel, 1.1);
}

TEST_F(SceneRender, WhatNoCameraCoversIsCleared) {
  Camera& left = add_camera("left", {0, 0, -5}, {0, 0, 1, 1});
  left.rect = {0, 0, 0.5f, 1};
  render();
  EXPECT_TRUE(near(pixel_at(0.25f, 0.5f), {0, 0, 255}));
  // No camera paints the right half, so without a clear of the whole window it could show
  // leftovers of an earlier frame.
  EXPECT_TRUE(near(pixel_at(0.75f, 0.5f), {0, 0, 0}));
}

TEST_F(SceneRender, EveryShapeDrawsSomething) {
  for (MeshShape shape : {MeshShape::box, MeshShape::sphere, MeshShape::cylinder, MeshShape::capsule,
                          MeshShape::plane, MeshShape::quad}) {
    // Drops the camera and shape of the previous round, which would otherwise still be drawn and
    // could hide a shape that draws nothing.
    scene().unload();
    add_camera("cam", {0, 0, -5}, {0, 0, 0, 1});
    Object& o = scene().create("shape");
    if (shape == MeshShape::plane) o.transform().set_euler_angles({-90, 0, 0});  // face the camera
    o.add_component<MeshRenderer>(shape, Color{1, 1, 1, 1});
    render();
    Rgb c = pixel_at(0.5f, 0.5f);
    // A white face lit by ambient light alone comes to 0.35 * 255 = 89, so passing 100 takes some
    // diffuse light as well as a drawn shape.
    EXPECT_GT(c.r, 100) << static_cast<int>(shape);
  }
}

TEST_F(SceneRender, TheScenesFirstEnabledLightShadesMeshesAsItTurnsAndAFixedSunWithoutOne) {
  add_camera("cam", {0, 0, -5}, {0, 0, 0, 1});
  scene().create("box").add_component<MeshRenderer>(MeshShape::box, Color{1, 1, 1, 1});
  // The face toward the camera: 0.35 ambient, 0.65 wrapped diffuse.
  auto shade = [](Vec3 toward_light) {
    // Maps the cosine from -1..1 to 0..1, so a face turned away fades smoothly instead of being
    // cut off at 0. Light straight on gives 255, from the side or below 0.5 and thus 172, from
    // behind 0 and thus 89.
    float diffuse = Vec3{0, 0, -1}.dot(toward_light.normalized()) * 0.5f + 0.5f;
    int v = static_cast<int>(std::lround(255 * (0.35f + 0.65f * diffuse)));
    return Rgb{v, v, v};
  };
  // Has to run before any light is created, as it checks the fallback direction.
  render();
  EXPECT_TRUE(near(pixel_at(0.5f, 0.5f), shade(Light::kFixedSun), 2)) << pixel_at(0.5f, 0.5f);

  // Creation order matters here: this light must win over the second one for as long as it is
  // enabled.
  Object& first = scene().create("Directional Light");
  Light& light = first.add_component<Light>();
  Object& second = scene().create("another light");
  second.transform().set_euler_angles({-90, 0, 0});  // shining straight up
  second.add_component<Light>();
  struct Case {
    Vec3 euler;  // of the first light
    bool enabled;
    // Points from the surface to the light, the opposite of the way the light shines. For euler
    // {35, -100, 0} the light shines along about (-0.807, -0.574, -0.142); the face then gets a
    // diffuse share of 0.429 and a grey of 160.
    Vec3 toward;
  };
  const Case cases[] = {
      {{0, 0, 0}, true, {0, 0, -1}},       // shining along +z, onto the face
      {{0, 180, 0}, true, {0, 0, 1}},      // turned round: from behind the box
      {{35, -100, 0}, true, {0.807f, 0.574f, 0.142f}},  // low and from the side, a little behind
      {{0, 0, 0}, false, {0, -1, 0}},      // switched off: the second light, from below
  };
  for (const Case& c : cases) {
    first.transform().set_euler_angles(c.euler);
    light.set_enabled(c.enabled);
    render();
    EXPECT_TRUE(near(pixel_at(0.5f, 0.5f), shade(c.toward), 2)) << pixel_at(0.5f, 0.5f) << " for " << c.euler.y;
  }
  // The first light is still disabled from the last case, so switching off the second one's object
  // leaves none. This also covers an inactive object, where the cases covered a disabled
  // component.
  second.set_active(false);
  render();
  EXPECT_TRUE(near(pixel_at(0.5f, 0.5f), shade(Light::kFixedSun), 2)) << "no light on: the fixed sun";
}

TEST_F(SceneRender, ClosedShapesShowOnlyTheirOutsideMirroredOrNot) {
  for (MeshShape shape : {MeshShape::box, MeshShape::sphere, MeshShape::cylinder, MeshShape::capsule})
    for (float mirror : {1.0f, -1.0f}) {
      SCOPED_TRACE(::testing::Message() << "shape " << static_cast<int>(shape) << ", mirror " << mirror);
      scene().unload();
      add_camera("cam", {0, 0, -5}, {0, 0, 1, 1});
      Object& o = scene().create("shape");
      // A negative scale on one axis reverses the winding of the triangles on screen. Culling that
      // ignored this would drop the outside and show the inside.
      o.transform().set_local_scale({mirror, 1, 1});
      o.add_component<MeshRenderer>(shape, Color{1, 0, 0, 1});
      render();
      EXPECT_TRUE(reddish(pixel_at(0.5f, 0.5f))) << pixel_at(0.5f, 0.5f);
      // From inside, every face is turned away.
      o.transform().set_position({0, 0, -5});
      // The shape is now centred on the camera and surrounds it. Blue at the centre means its back
      // faces were culled; red would mean they were drawn.
      o.transform().set_local_scale({6 * mirror, 6, 6});
      render();
      EXPECT_TRUE(near(pixel_at(0.5f, 0.5f), {0, 0, 255})) << pixel_at(0.5f, 0.5f);
    }
}

TEST_F(SceneRender, RoundShapesThatLookSmallAreDrawnCoarse) {
  add_camera("cam", {0, 0, -5}, {0, 0, 1, 1});
  Object& ball = scene().create("ball");
  auto& mesh = ball.add_component<MeshRenderer>(MeshShape::sphere, Color{1, 0, 0, 1});
  const auto fine = static_cast<GLuint64>(primitive_mesh(MeshShape::sphere).vertices.size() / 3);
  const auto coarse = static_cast<GLuint64>(primitive_mesh(MeshShape::sphere, MeshDetail::coarse).vertices.size() / 3);
  // If both meshes had the same size, the two counts below could not show which one was picked, so
  // the test stops here.
  ASSERT_LT(coarse, fine);
  EXPECT_EQ(render_counted().triangles, fine);  // across much of the screen
  // The distance grows from 5 to 205, so the ball looks about 41 times smaller. The detail is
  // chosen anew for the frame, with no change to the component.
  ball.transform().set_position({0, 0, 200});
  EXPECT_EQ(render_counted().triangles, coarse);  // a few pixels across
  EXPECT_TRUE(reddish(pixel_at(0.5f, 0.5f))) << pixel_at(0.5f, 0.5f);
  mesh.shape = MeshShape::box;  // nothing rounder to lose
  EXPECT_EQ(render_counted().triangles, 12u);
}

TEST_F(SceneRender, FlatShapesShowBothSides) {
  for (float turn : {-90.0f, 90.0f}) {
    scene().unload();
    add_camera("cam", {0, 0, -5}, {0, 0, 1, 1});
    Object& o = scene().create("plane");
    // A plane is open and has no inside to hide, so unlike the closed shapes it must not be
    // culled. The two turns show the camera one side and then the other.
    o.transform().set_euler_angles({turn, 0, 0});
    o.add_component<MeshRenderer>(MeshShape::plane, Color{1, 0, 0, 1});
    render();
    EXPECT_TRUE(reddish(pixel_at(0.5f, 0.5f))) << turn << ": " << pixel_at(0.5f, 0.5f);
  }
}

TEST_F(SceneRender, SpritesLookPaintedInOrderButEachPixelIsShadedAboutOnce) {
  Camera& cam = add_camera("cam", {0, 0, -5}, {0, 0, 0, 1});
  auto sprite = [&](const char* name, Vec2 at, Vec2 size, Color color) {
    Object& o = scene().create(name);
    o.transform().set_position({at.x, at.y, 0});
    o.transform().set_local_scale({size.x, size.y, 1});
    auto& r = o.add_component<SpriteRenderer>();
    // The rectangle fills the sprite's unit box, so the object's scale is the drawn size in world
    // units.
    r.sprite = make_sprite(name, {Shape::rectangle({0.5f, 0.5f}, {1, 1}, color)});
  };
  // All in one plane: only their order tells which is on top.
  sprite("under", {0, 0}, {4, 4}, {1, 1, 1, 0.5f});  // see-through, then covered
  sprite("background", {0, 0}, {40, 40}, {0.2f, 0.2f, 0.2f, 1});
  sprite("red", {-0.5f, 0}, {1.2f, 1.2f}, {1, 0, 0, 1});
  sprite("veil", {0, 0}, {40, 0.6f}, {0, 1, 0, 0.5f});
  sprite("blue", {0.5f, 0}, {1.2f, 1.2f}, {0, 0, 1, 1});
  Counts counts = render_counted();
  auto at = [&](float x, float y) {
    Vec3 p = cam.world_to_screen_point({x, y, 0});
    return pixel(static_cast<int>(p.x), static_cast<int>(p.y));
  };
  // This point lies inside "under", which reaches up to y = 2. Were that sprite blended on top,
  // the grey would be 0.5 * 255 + 0.5 * 51 = 153 instead of 51.
  EXPECT_TRUE(near(at(0, 1.8f), {51, 51, 51})) << at(0, 1.8f);
  EXPECT_TRUE(near(at(-0.8f, 0.5f), {255, 0, 0})) << at(-0.8f, 0.5f);
  EXPECT_TRUE(near(at(-0.8f, 0), {128, 128, 0})) << at(-0.8f, 0);  // the veil over red
  EXPECT_TRUE(near(at(0.05f, 0), {0, 0, 255})) << at(0.05f, 0);    // blue over the veil and red
  EXPECT_TRUE(near(at(-1.5f, 0), {26, 153, 26})) << at(-1.5f, 0);  // the veil over the background
  // The veil's band is shaded twice, every other pixel once.
  float band = cam.world_to_screen_point({0, 0.3f, 0}).y - cam.world_to_screen_point({0, -0.3f, 0}).y;
  // With a band of 60 pixels in a height of 600 the limit is 1 + 0.1 + 0.02 = 1.12. Painting every
  // sprite in full from back to front would add the areas of "under", red and blue and exceed it.
  EXPECT_LT(counts.fragments_per_pixel, 1 + band / static_cast<float>(height()) + 0.02);
}

TEST_F(SceneRender, LineRendererDrawsItsPolyline) {
  add_camera("cam", {0, 0, -10}, {0, 0, 0, 1});
  auto& line = scene().create("line").add_component<LineRenderer>();
  line.points = {{-2, 0, 0}, {2, 0, 0}, {2, 3, 0}};
  line.width = 0.3f;
  line.color = {0, 1, 0, 1};
  render();
  auto& cam = *scene().find("cam")->get_component<Camera>();
  // The middle of each of the two segments, so a missing second segment is noticed.
  for (Vec3 p : {Vec3{0, 0, 0}, Vec3{2, 1.5f, 0}}) {
    Vec3 s = cam.world_to_screen_point(p);
    EXPECT_TRUE(greenish(pixel(static_cast<int>(s.x), static_cast<int>(s.y)))) << p.x << "," << p.y;
  }
  // Also the midpoint between the last point (2, 3) and the first (-2, 0), so a line wrongly
  // closed into a loop would be caught here, as would a filled triangle.
  Vec3 off = cam.world_to_screen_point({0, 1.5f, 0});  // inside the bend, not on the line
  EXPECT_TRUE(near(pixel(static_cast<int>(off.x), static_cast<int>(off.y)), {0, 0, 0}));
}

}  // namespace
}  // namespace platform::testing
