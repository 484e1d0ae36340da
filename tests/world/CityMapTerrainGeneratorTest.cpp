/*
 * Tests how a text map becomes zones, and how zones become voxels and gate objects. Text goes into
 * gen->cityMapData, LoadCityMap or Init reads it, and the tests then look at single zones, whole
 * maps or chunks handed to PaintChunk. Zones are compared as letters, so an expected map can be
 * written as strings. Some tests load several maps into the same generator, so each load must
 * fully replace the one before.
 */
#include "CityMapFixture.h"
#include "tests/support/AllocationProbe.h"

namespace WorldTest {
namespace {

// One letter per zone: R road, r road never written (index 0), G ground, S start gate, E far gate, W wall, N hole.
char Letter(CityMapTerrainGenerator::ZoneInfo z) {
  // Each zone type is checked together with its buildingIndex; an unexpected pair gives '?', so
  // comparing letters also catches a right type with a wrong index.
  switch (z.zoneType) {
    case Zone::Road:
      return z.buildingIndex == 0 ? 'r' : (z.buildingIndex == -1 ? 'R' : '?');
    case Zone::Ground:
      return z.buildingIndex == -1 ? 'G' : '?';
    case Zone::Building:
      return z.buildingIndex == 2 ? 'S' : (z.buildingIndex == 3 ? 'E' : '?');
    case Zone::Wall:
      return z.buildingIndex == -1 ? 'W' : '?';
    case Zone::None:
      return z.buildingIndex == -1 ? 'N' : '?';
  }
  return '?';
}

std::vector<std::string> Lines(const CityMapTerrainGenerator& g) {
  std::vector<std::string> out;
  for (int l = 0; l < g.mapHeight; ++l) {
    std::string line;
    for (int c = 0; c < g.mapWidth; ++c) line += Letter(g.ZoneAt(c, l));
    out.push_back(line);
  }
  return out;
}

TEST_F(CityMapFixture, MapTextFormat) {
  struct Case {
    const char* what;
    const char* text;
    std::vector<std::string> lines;
  };
  // Short and blank lines differ: in "111\n1" the second line is filled up to width 3 with ground,
  // while a line with nothing left after trimming keeps road with index 0 across the whole width.
  const Case cases[] = {
      {"a trailing line feed adds an empty road line", "1S1\nW3W\n1E1\n", {"RSR", "WGW", "RER", "rrr"}},
      {"leading spaces are trimmed", "  13", {"RG"}},
      {"a shorter line is ground past its end", "111\n1", {"RRR", "RGG"}},
      {"other characters are holes", "1.2", {"RNN"}},
      {"carriage returns are trimmed", "13\r\n31\r", {"RG", "GR"}},
      {"blank and white-space lines stay road", "1\n\n \t \n1", {"R", "r", "r", "R"}},
      {"the map is as wide as its longest trimmed line", "  1  \n33", {"RG", "GG"}},
      {"an empty text is one empty line", "", {""}},
  };
  for (const Case& c : cases) {
    gen->cityMapData = c.text;
    gen->LoadCityMap();
    EXPECT_EQ(gen->mapHeight, static_cast<int>(c.lines.size())) << c.what;
    EXPECT_EQ(gen->mapWidth, static_cast<int>(c.lines.front().size())) << c.what;
    EXPECT_EQ(Lines(*gen), c.lines) << c.what;
  }
  // The count runs on through the whole table, so not one of the cases may log an error.
  EXPECT_EQ(errors, 0);
}

TEST_F(CityMapFixture, AnOversizedMapIsClippedWithOneErrorInsteadOfAllocatingItsArea) {
  // A few kilobytes of text whose longest line and line count would make 200,000 x 20,000 zones.
  std::string text(200000, '1');
  text += std::string(20000, '\n');
  gen->cityMapData = text;
  gen->LoadCityMap();
  EXPECT_EQ(gen->mapWidth, CityMapTerrainGenerator::kMaxMapSide);
  EXPECT_EQ(gen->mapHeight, CityMapTerrainGenerator::kMaxMapSide);
  EXPECT_EQ(Letter(gen->ZoneAt(0, 0)), 'R');
  EXPECT_EQ(Letter(gen->ZoneAt(1023, 1)), 'r');
  EXPECT_EQ(errors, 1);
}

TEST_F(CityMapFixture, ReadingStopsAtTheCapSoTheTextsSizeCostsNothing) {
  const std::size_t side = CityMapTerrainGenerator::kMaxMapSide;
  std::string longLines;
  for (std::size_t l = 0; l < 2 * side; ++l) longLines += std::string(2 * side, '3') + "\n";
  std::string shortLines;
  for (int l = 0; l < 300000; ++l) shortLines += "13\n";
  struct Case {
    const char* what;
    std::string text;
    int width, height;
  };
  const Case cases[] = {
      {"a million line feeds", std::string(1 << 20, '\n'), 0, static_cast<int>(side)},
      {"one line of a million roads", std::string(1 << 20, '1'), static_cast<int>(side), 1},
      {"very many short lines", shortLines, 2, static_cast<int>(side)},
      {"lines and columns twice the cap", longLines, static_cast<int>(side), static_cast<int>(side)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Copying the text allocates as well, so it is done before the probe starts; the probe's scope
    // holds only the load.
    gen->cityMapData = c.text;
    errors = 0;
    std::size_t allocated = 0;
    {
      TestSupport::AllocationProbe probe;
      gen->LoadCityMap();
      allocated = probe.Total();
    }
    EXPECT_EQ(gen->mapWidth, c.width);
    EXPECT_EQ(gen->mapHeight, c.height);
    EXPECT_EQ(errors, 1);
    // The zones themselves, plus a little for the lines' bounds and the log line; no copy of the text.
    const std::size_t zones =
        static_cast<std::size_t>(gen->mapWidth) * gen->mapHeight * sizeof(CityMapTerrainGenerator::ZoneInfo);
    // With a million line feeds the width is 0 and the zones need no bytes, so the load must
    // manage with 65,536 bytes for a text of 1,048,576.
    EXPECT_LE(allocated, zones + 64 * 1024);
  }
}

TEST_F(CityMapFixture, CharToZoneIsTheTableLoadCityMapApplies) {
  EXPECT_EQ(Letter(gen->CharToZone('1')), 'R');
  EXPECT_EQ(Letter(gen->CharToZone('3')), 'G');
  EXPECT_EQ(Letter(gen->CharToZone('S')), 'S');
  EXPECT_EQ(Letter(gen->CharToZone('E')), 'E');
  EXPECT_EQ(Letter(gen->CharToZone('W')), 'W');
  // The letters are case-sensitive. A space is a hole in this table, but LoadCityMap trims spaces
  // from the ends of a line before they could become one.
  for (char c : {'.', '2', 's', ' ', '0'}) EXPECT_EQ(Letter(gen->CharToZone(c)), 'N') << c;
}

TEST_F(CityMapFixture, WorldPositionOfACell) {
  struct Case {
    const char* text;
    int x, z;
    char zone;
  };
  // The map is centred on the origin: column = x + width / 2 and line = z + height / 2, with the
  // halves rounded down. In "W111" x = -2 gives column 0, x = 1 gives column 3, and x = 2 gives
  // column 4, which is outside and therefore ground.
  const Case cases[] = {
      {"W1111", -2, 0, 'W'},  {"W1111", -3, 0, 'G'},  {"W1111", 2, 0, 'R'},       {"W1111", 3, 0, 'G'},
      {"W111", -2, 0, 'W'},   {"W111", 1, 0, 'R'},    {"W111", 2, 0, 'G'},        {"W\n1\n3", 0, -1, 'W'},
      {"W\n1\n3", 0, 1, 'G'}, {"W\n1\n3", 0, 2, 'G'}, {"W\n1\n3\n1", 0, -2, 'W'}, {"W\n1\n3\n1", 0, 1, 'R'},
  };
  for (const Case& c : cases) {
    gen->cityMapData = c.text;
    gen->LoadCityMap();
    EXPECT_EQ(Letter(gen->GetZoneFromMap(c.x, c.z)), c.zone) << c.text << " at " << c.x << "," << c.z;
  }
}

TEST_F(CityMapFixture, AMissingMapLogsOnceAndEverythingIsGround) {
  EXPECT_EQ(Letter(gen->GetZoneFromMap(0, 0)), 'G') << "the first query reads the map";
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(lastError, "City Map Data is missing.");
  for (int x = -3; x <= 3; ++x) EXPECT_EQ(Letter(gen->GetZoneFromMap(x, x)), 'G');
  VoxelChunk chunk({0, 1, 0});
  EXPECT_TRUE(gen->PaintChunk(&chunk));
  EXPECT_EQ(errors, 1) << "queries do not report it again";
  EXPECT_EQ(VoxelNameAt(chunk, 3, 16, 3), "Ground");
  EXPECT_EQ(VoxelNameAt(chunk, 3, 17, 3), "");
  gen->Init();
  EXPECT_EQ(errors, 2) << "reading the map again reports it again";
  const VoxelBounds b = gen->GetPaintBounds();
  EXPECT_EQ(b.min, (Vector3Int{0, 0, 0}));
  // A wall of 12 voxels starting at water level 16 ends at y = 27. That height is kept even
  // without a map, while x and z shrink to 0.
  EXPECT_EQ(b.max, (Vector3Int{0, 27, 0}));
}

TEST_F(CityMapFixture, PaintingLayerByLayer) {
  gen->cityMapData = "1W.3S";  // x = -2 .. 2 at z = 0
  gen->Init();
  // Chunks are 16 voxels high, so layer 0 ends at y = 15 and layer 1 starts at 16, the water
  // level, where the zones' own voxels begin.
  VoxelChunk below({-1, -1, 0}), fill({-1, 0, 0}), surface({-1, 1, 0}), sky({-1, 2, 0});
  VoxelChunk fillRight({0, 0, 0}), surfaceRight({0, 1, 0});
  struct Case {
    VoxelChunk* chunk;
    int x, y;
    const char* voxel;
  };
  // The wall at x = -1 has 3 voxels of WallA (16 to 18), 7 of WallB (19 to 25) and 2 of WallC (26
  // and 27). The hole at x = 0 lacks just its surface voxel and keeps the ground below; x = 5 is
  // off the map.
  const Case cases[] = {
      {&surface, -2, 16, "Road"},       {&surface, -2, 17, ""},         {&fill, -2, 15, "Ground"},
      {&fill, -2, 0, "Ground"},         {&below, -2, -1, ""},           {&fill, -1, 15, "Ground"},
      {&surface, -1, 16, "WallA"},      {&surface, -1, 18, "WallA"},    {&surface, -1, 19, "WallB"},
      {&surface, -1, 25, "WallB"},      {&surface, -1, 26, "WallC"},    {&surface, -1, 27, "WallC"},
      {&surface, -1, 28, ""},           {&surfaceRight, 0, 16, ""},     {&fillRight, 0, 15, "Ground"},
      {&surfaceRight, 1, 16, "Ground"}, {&surfaceRight, 2, 16, "Road"}, {&surfaceRight, 5, 16, "Ground"},
      {&surfaceRight, 5, 17, ""},
  };
  struct Painted {
    VoxelChunk* chunk;
    bool result, above;
  };
  const Painted painted[] = {{&below, false, false}, {&fill, true, false},      {&surface, true, true},
                             {&sky, false, false},   {&fillRight, true, false}, {&surfaceRight, true, true}};
  // This loop fills the chunks that the checks after it read, so it has to come first.
  for (const Painted& p : painted) {
    EXPECT_EQ(gen->PaintChunk(p.chunk), p.result) << p.chunk->coords().y;
    EXPECT_EQ(p.chunk->isAboveSurface, p.above) << p.chunk->coords().y;
  }
  for (const Case& c : cases) EXPECT_EQ(VoxelNameAt(*c.chunk, c.x, c.y, 0), c.voxel) << c.x << "," << c.y;
  for (const Voxel& v : surface.voxels)
    if (v.hasContent()) {
      EXPECT_EQ(v.light, Voxel::kFullLight);
    }
}

TEST_F(CityMapFixture, AGateCellPlacesItsObjectOnceAtTheCellCorner) {
  gen->cityMapData = "S1E";  // x = -1 .. 1
  gen->Init();
  VoxelChunk surfaceLeft({-1, 1, 0}), surfaceRight({0, 1, 0});
  // Chunks may be painted again, and the later passes must not place a second gate.
  for (int pass = 0; pass < 3; ++pass) {
    gen->PaintChunk(&surfaceLeft);
    gen->PaintChunk(&surfaceRight);
  }
  EXPECT_EQ(VoxelNameAt(surfaceLeft, -1, 16, 0), "Road");
  EXPECT_EQ(VoxelNameAt(surfaceRight, 1, 16, 0), "Road");
  auto starts = GameObject::FindGameObjectsWithTag("GateStart");
  auto ends = GameObject::FindGameObjectsWithTag("GateEnd");
  ASSERT_EQ(starts.size(), 1u);
  ASSERT_EQ(ends.size(), 1u);
  // The object stands one further than its cell on each axis: S at (-1, 16, 0) gives (0, 17, 1),
  // and E at x = 1 gives x = 2.
  EXPECT_EQ(starts[0]->transform()->position(), (Vector3{0, 17, 1}));
  EXPECT_EQ(ends[0]->transform()->position(), (Vector3{2, 17, 1}));
  EXPECT_EQ(starts[0]->transform()->rotation(), Quaternion::identity());
  EXPECT_EQ(starts[0]->transform()->parent(), env->transform());
}

TEST_F(CityMapFixture, HooksAndSmallOperations) {
  // The list starts with an entry to show that the walls are appended and the old content stays.
  std::vector<VoxelDefinition*> list{gen->roadVoxel};
  gen->GetTerrainVoxelDefinitions(&list);
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[1], gen->wallVoxelA);
  EXPECT_EQ(list[2], gen->wallVoxelB);
  EXPECT_EQ(list[3], gen->wallVoxelC);
  // A null list must be tolerated; returning at all is the check.
  gen->GetTerrainVoxelDefinitions(nullptr);

  EXPECT_EQ(gen->GetTemplateBuilding(2).name, "GateStart");
  EXPECT_EQ(gen->GetTemplateBuilding(3).name, "GateEnd");
  EXPECT_EQ(gen->GetTemplateBuilding(-1).name, "PlayerHouse");

  float altitude = -1, moisture = -1;
  gen->GetHeightAndMoisture(123, -45, altitude, moisture);
  // The altitude is the walking surface as a fraction of maxHeight: (16 + 1) / 32 = 0.53125.
  EXPECT_FLOAT_EQ(altitude, 17.0f / 32.0f);
  EXPECT_EQ(moisture, 0.0f);

  gen->cityMapData = "11111\n11111\n11111\n11111";
  gen->Init();
  EXPECT_EQ(gen->env, env);
  const VoxelBounds b = gen->GetPaintBounds();
  // An even side has one cell more on the negative side: 4 lines cover z = -2 to 1, while 5
  // columns cover x = -2 to 2.
  EXPECT_EQ(b.min, (Vector3Int{-2, 0, -2}));
  EXPECT_EQ(b.max, (Vector3Int{2, 27, 1}));
}

}  // namespace
}  // namespace WorldTest
