#include "plano.hpp"

#include <gtest/gtest.h>

#include "apagamento/disco.hpp"

using namespace apagamento;
using namespace apagamento::disco_plano;

namespace {

constexpr std::uint64_t MiB = 1'048'576;

struct PlanCase {
    const char* name;
    VerifyMode mode;
    std::uint64_t length;
    std::uint64_t sector;
    std::size_t offsets;
    std::vector<std::uint64_t> first;  // the plan's first offsets
    std::uint64_t last;                // its last offset
    std::uint64_t last_read;           // bytes read there
    std::uint64_t total;
};

}  // namespace

TEST(ReadBackPlan, OffsetsAndReadSizesOfTheSampledAndWholeReadBack) {
    const PlanCase cases[] = {
        {"1002 MiB samples every block", VerifyMode::amostras, 1'050'673'152, 512, 1002, {0, MiB, 2 * MiB},
         1001 * MiB, MiB, 1'050'673'152},
        {"one byte more uses the sample list; its last block is one byte and not read", VerifyMode::amostras,
         1'050'673'153, 512, 1002, {0, MiB, 2 * MiB, 3 * MiB}, 1002 * MiB, 0, 1'049'624'576},
        {"2 TB disk: last block read in whole sectors only", VerifyMode::amostras, 2'000'398'934'016, 512, 1002,
         {0}, 2'000'398'843'904, 90'112, 1'049'714'688},
        {"1.5 GB disk", VerifyMode::amostras, 1'500'000'000, 512, 1002, {0, 1'048'576, 2'097'152, 4'194'304},
         1'499'463'680, 536'064, 1001 * MiB + 536'064},
        {"whole read-back of the same disk", VerifyMode::completa, 1'500'000'000, 512, 1431, {0, MiB},
         1'499'463'680, 536'064, 1'499'463'680 + 536'064},
        {"4096-byte sectors leave a shorter tail unread", VerifyMode::completa, 3 * MiB + 1536, 4096, 4,
         {0, MiB, 2 * MiB, 3 * MiB}, 3 * MiB, 0, 3 * MiB},
        {"a sector size below 512 counts as 512", VerifyMode::completa, 1000, 0, 1, {0}, 0, 512, 512},
        {"a disk shorter than one sector reads nothing", VerifyMode::amostras, 300, 512, 1, {0}, 0, 0, 0},
        {"an empty disk has no offsets", VerifyMode::completa, 0, 512, 0, {}, 0, 0, 0},
    };
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ReadBackPlan plan(c.mode, c.length, c.sector);
        ASSERT_EQ(plan.size(), c.offsets);
        EXPECT_EQ(plan.total(), c.total);
        for (std::size_t i = 0; i < c.first.size(); ++i) EXPECT_EQ(plan.offset(i), c.first[i]) << i;
        if (c.offsets == 0) continue;
        EXPECT_EQ(plan.offset(plan.size() - 1), c.last);
        EXPECT_EQ(plan.read_size(plan.size() - 1), c.last_read);
        // The total is the sum of the read sizes, offsets ascend without repeats and every
        // read stays inside the disk.
        std::uint64_t sum = 0;
        for (std::size_t i = 0; i < plan.size(); ++i) {
            sum += plan.read_size(i);
            EXPECT_LE(plan.offset(i) + plan.read_size(i), c.length);
            if (i > 0) {
                EXPECT_LT(plan.offset(i - 1), plan.offset(i));
            }
        }
        EXPECT_EQ(sum, plan.total());
    }
}

TEST(ReadBackPlan, SampledReadBackOfAHugeDiskStaysAt1002Blocks) {
    const ReadBackPlan plan(VerifyMode::amostras, 17'592'186'044'416, 4096);
    EXPECT_EQ(plan.size(), 1002u);
    EXPECT_EQ(plan.total(), 1002 * MiB);
    // The step is taken once, before the multiplication.
    EXPECT_EQ(plan.offset(1000), (17'592'186'044'416 / 1001 * 1000) / MiB * MiB);
}

TEST(TransferLength, WholeSectorsAndAtMostOneChunk) {
    const struct {
        std::uint64_t length, done, sector, want;
    } cases[] = {
        {10 * MiB, 0, 512, MiB},          {3 * MiB + 1000, 3 * MiB, 512, 512}, {3 * MiB + 400, 3 * MiB, 512, 0},
        {3 * MiB + 1536, 3 * MiB, 4096, 0}, {MiB, MiB, 512, 0},                {300, 0, 512, 0},
        {5000, 0, 4096, 4096},
    };
    for (const auto& c : cases)
        EXPECT_EQ(transfer_length(c.length, c.done, c.sector), c.want) << c.length << "@" << c.done;
}

TEST(DiskJson, ResultAndProgressInTheirKeyOrder) {
    DiskResult r;
    r.metodo = EraseMethod::tres_passagens;
    r.conferencia = VerifyMode::completa;
    r.tamanho = 4'194'304;
    r.passagens = {{FillPattern::zeros, 4'194'304, 1.5, 0}, {FillPattern::uns, 1'048'576, 0.25, 17}};
    r.conferidos = 0;
    r.posicoes_com_erro = {65'536, 131'072};
    r.cancelado = true;
    r.inicio = 1'700'000'000;
    r.fim = 1'700'000'002;
    r.segundos = 2.0;
    EXPECT_EQ(to_json(r),
              R"({"metodo":"tres_passagens","conferencia":"completa","tamanho":4194304,"passagens":[)"
              R"({"padrao":"zeros","bytes":4194304,"segundos":1.5,"erros":0},)"
              R"({"padrao":"uns","bytes":1048576,"segundos":0.25,"erros":17}],)"
              R"("conferidos":0,"divergencias":0,"erros_de_leitura":0,"posicoes_com_erro":[65536,131072],)"
              R"("cancelado":true,"inicio":1700000000,"fim":1700000002,"segundos":2.0})");

    const DiskProgress p{DiskPhase::conferindo, 2, 3, 1'048'576, 2'097'152, 1, 12.5, 0.5};
    EXPECT_EQ(to_json(p),
              R"({"fase":"conferindo","passagem":2,"passagens":3,"feitos":1048576,"total":2097152,)"
              R"("erros":1,"segundos":12.5,"velocidade":0.5})");
}

TEST(DiskJson, VerifyModeNamesReadBackExactly) {
    EXPECT_EQ(verify_mode_from_name("amostras"), VerifyMode::amostras);
    EXPECT_EQ(verify_mode_from_name("completa"), VerifyMode::completa);
    EXPECT_EQ(verify_mode_from_name("Completa"), std::nullopt);
    EXPECT_EQ(to_name(VerifyMode::completa), "completa");
    EXPECT_EQ(to_name(DiskPhase::gravando), "gravando");
}
