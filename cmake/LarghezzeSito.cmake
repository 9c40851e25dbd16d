# How wide the site address is in the site link, Lblsito, which shows it in DejaVu Sans Bold
# under the pointer: the advance of each printable ASCII character, from the blank (32) to the
# tilde (126), in 64ths of a pixel at the link's size (9 pt, 12 pixels), as Qt lays the
# characters side by side without kerning or ligatures, which the link turns off so that the
# caption's width is the sum. tst_facce measures the same with Qt's QFontMetricsF, and checks
# the link's width below against the window's description.
set(ZIRBOLESE_LARGHEZZA_LBLSITO 153)
set(ZIRBOLESE_AVANZAMENTI_SITO
    267 350 400 643 534 769 669 235 351 351 401 643 291 318 291 280
    534 534 534 534 534 534 534 534 534 534 307 307 643 643 643 445
    768 594 585 563 637 524 524 630 642 285 285 595 489 764 642 652
    562 652 591 553 523 623 594 847 592 556 556 351 280 351 643 384
    384 518 549 455 549 520 334 549 546 263 263 510 263 800 546 527
    549 549 378 457 367 546 500 709 495 500 447 546 280 546 643)
